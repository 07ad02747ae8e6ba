#pragma once

#include "core/clsDictionary.h"
#include "core/clsUser.h"

#include <QString>

#include <memory>

// The application object: the user's settings, kept in the per-user settings store
// (QSettings of "Holmvak"/"Quendrix", value "Parameters/Language"), and the
// translation dictionary with the help texts.
class clsApplication
{
public:
    // Reads the user's language at once.
    clsApplication();

    // Stores the language of User, then reads the application's own user record back,
    // so that User() holds what the store holds. False when the store refused the value
    // (the user has been told): the record stays as it was.
    bool SaveUserInformation(const clsUser& User);

    clsUser& User();

    // Replaces the dictionary by one loaded from the catalogue: the rows of the default
    // language, then those of the alternative language (used when not empty and not
    // the default language), whose non-empty texts win; help texts alike. Without a
    // connection the new dictionary stays empty. A failing query raises
    // DatabaseException; the texts read until then stay.
    void populateDictionary(const QString& DefaultLanguage = QString(), const QString& AlternativeLanguage = QString());

    // The text of a key (case ignored, blanks around the key kept); empty for a blank
    // key, a key not in the dictionary, and before the first load.
    QString DictionaryRead(const QString& VariableName) const;

    // The entry itself, or nullptr as DictionaryRead yields the empty text.
    clsDictionaryEntry* DictionaryEntry(const QString& VariableName) const;

private:
    void LoadUserInformation();
    enum class TextTable { Dictionary, Help };
    void loadTexts(TextTable table, const QString& language, bool isDefault);
    clsDictionaryEntry* entryFor(const QString& key);

    static bool SaveRegistryValue(const QString& application, const QString& section, const QString& key,
                                  const QString& value);
    static QString ReadRegistryValue(const QString& application, const QString& section, const QString& key,
                                     const QString& defaultValue);

    std::unique_ptr<clsUser> user_;
    std::unique_ptr<clsDictionary> dictionary_;
};
