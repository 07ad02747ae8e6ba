#pragma once

// The catalogue of the build's program folder, opened once per benchmark program exactly as
// the program opens it at start-up (instance lock, account, connection, the mean-temperature
// polynomials; no windows), so that a benchmark runs in the program's real state. The fluid
// files are found from there. Messages the program would show go to standard error. Throws
// when the catalogue cannot be opened.
void connectProgramCatalogue();
