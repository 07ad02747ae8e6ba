#pragma once

namespace fuzz {

// The one QApplication of the process (offscreen unless a platform is set), for targets that
// lay out text, place widgets or use the catalogue.
void ensureApplication();

} // namespace fuzz
