#pragma once

// The catalogue of the build's program folder, connected once per benchmark program; the
// fluid files are found from there. Throws when the catalogue cannot be opened.
void connectProgramCatalogue();
