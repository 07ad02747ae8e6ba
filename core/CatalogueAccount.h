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

// The connection string that opens the catalogue db.mdb of the program folder with its
// workgroup file db, for the account; every value reads back exactly as given. Empty, with
// the reason in refusal, when a value cannot be written (it holds both kinds of quote).
QString catalogueConnectionString(const QString& folder, const CatalogueAccount& account, QString& refusal);

// Three decimal digits per character, each group the character's code.
QString textFromDigits(const QString& digits);
