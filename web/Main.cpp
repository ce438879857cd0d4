#include "web/WebApp.h"

int main() {
  // Lives as long as the page; the runtime stays up after main returns.
  static web::WebApp app(AD_SERVER_URL);
  app.Start();
}
