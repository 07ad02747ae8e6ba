#pragma once

#include <QStringList>

class clsDatabase;

// The tables the program reads from its catalogue. A catalogue that opens but lacks one
// of them cannot serve the program: start-up refuses it like a catalogue that does not open.
QStringList catalogueTables();

// The tables of catalogueTables() that the open catalogue lacks (names compared
// without regard to case); a database fault is raised.
QStringList missingCatalogueTables(clsDatabase& database);
