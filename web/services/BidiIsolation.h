#pragma once

#include <string>
#include <string_view>

// Shows a player's text (UTF-8) so that nothing in it can change how the text around
// it reads. It is wrapped in FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE (Unicode's
// bidirectional algorithm then lays it out on its own and treats it as one neutral
// character outside), and the wrapper is made to hold: isolates the text opens and
// leaves open are closed inside it, a closing isolate of its own with nothing to close
// is dropped (it would close the wrapper early), and a paragraph separator, which
// would end the wrapper's paragraph, becomes a space. Embeddings and overrides left
// open end at the wrapper's close. Pure C++, so the native tests check it too.
namespace web {

std::string IsolatedForDisplay(std::string_view text);

}  // namespace web
