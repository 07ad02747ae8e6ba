#pragma once

#include <QString>

// The account with which the program opens its catalogue. The built-in values are
// kept as digit strings (three digits a character); the settings "Database/User"
// and "Database/Password" override them.
struct CatalogueAccount
{
    QString userName;
    QString password;
};

CatalogueAccount builtInCatalogueAccount();
CatalogueAccount configuredCatalogueAccount();

// Three decimal digits per character, each group the character's code.
QString textFromDigits(const QString& digits);
