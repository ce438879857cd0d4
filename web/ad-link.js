// The interstitial's link carries target and rel only while it has an address: without
// one it is a placeholder, which the HTML standard lets carry neither (and search
// engines count as a broken link). The game sets and removes the address; this adds
// the rest in the same task, before the overlay can be tapped.
const link = document.querySelector('[data-ad="link"]');

function followAddress() {
  if (link.hasAttribute('href')) {
    link.target = '_blank';
    link.rel = 'noopener noreferrer';
  } else {
    link.removeAttribute('target');
    link.removeAttribute('rel');
  }
}

new MutationObserver(followAddress).observe(link, { attributeFilter: ['href'] });
