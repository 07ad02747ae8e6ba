#include "core/clsApplication.h"

#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/Recordset.h"

#include <QSettings>
#include <QTemporaryFile>

namespace {

const QString organization = QStringLiteral("Holmvak");

QString statusDescription(QSettings::Status status)
{
    switch (status) {
    case QSettings::AccessError: return QStringLiteral("The settings store could not be read or written.");
    case QSettings::FormatError: return QStringLiteral("The settings store is damaged and cannot be read.");
    case QSettings::NoError: break;
    }
    return QString();
}

void reportStatus(QSettings::Status status)
{
    MsgBox(QString::number(static_cast<int>(status)) + QStringLiteral(" - ") + statusDescription(status));
}

// Qt writes the store as a new file beside the old one (and takes a lock file there), so a
// store whose file opens for writing still takes no write in a folder that takes no new file.
bool takesWrites(const QSettings& settings)
{
    if (!settings.isWritable())
        return false;
    QTemporaryFile probe(settings.fileName());
    return probe.open();
}

QString helpKey(const QString& field)
{
    return QStringLiteral("help.") + field.trimmed().toLower() + QStringLiteral(".rtf");
}

} // namespace

clsApplication::clsApplication()
{
    LoadUserInformation();
}

clsUser& clsApplication::User()
{
    if (!user_)
        user_ = std::make_unique<clsUser>();
    return *user_;
}

bool clsApplication::SaveUserInformation(const clsUser& User)
{
    const bool stored = SaveRegistryValue(QStringLiteral("Quendrix"), QStringLiteral("Parameters"),
                                          QStringLiteral("Language"), User.language());
    // A refused value leaves the store as it was, and the record already holds that: the
    // language the windows show. A store that cannot even be read would blank it on a reload,
    // and tell the user a second time.
    if (stored)
        LoadUserInformation();
    return stored;
}

void clsApplication::LoadUserInformation()
{
    User().setLanguage(ReadRegistryValue(QStringLiteral("Quendrix"), QStringLiteral("Parameters"),
                                         QStringLiteral("Language"), QStringLiteral("en-EN")));
}

QString clsApplication::ReadRegistryValue(const QString& application, const QString& section, const QString& key,
                                          const QString& defaultValue)
{
    const QSettings settings(organization, application);
    if (settings.status() != QSettings::NoError) {
        reportStatus(settings.status());
        return QString();
    }
    const QString path = section + QLatin1Char('/') + key;
    return settings.contains(path) ? settings.value(path).toString() : defaultValue;
}

bool clsApplication::SaveRegistryValue(const QString& application, const QString& section, const QString& key,
                                       const QString& value)
{
    QSettings settings(organization, application);
    if (settings.status() != QSettings::NoError) {
        reportStatus(settings.status());
        return false;
    }
    // Qt keeps a change it could not write in its copy of the file, which every later QSettings of
    // the file in this process shares: it would try the write again and fail at each of them (the
    // reload after this save among them), or land it later unasked. So a file that takes no write
    // gets no change.
    if (!takesWrites(settings)) {
        reportStatus(QSettings::AccessError);
        return false;
    }
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        reportStatus(settings.status());
        return false;
    }
    return true;
}

void clsApplication::populateDictionary(const QString& DefaultLanguage, const QString& AlternativeLanguage)
{
    dictionary_ = std::make_unique<clsDictionary>();
    const bool alternativeUsed
        = !AlternativeLanguage.isEmpty() && AlternativeLanguage.compare(DefaultLanguage, Qt::CaseInsensitive) != 0;

    if (!oDatabase().Connect(QString()))
        return;

    loadTexts(TextTable::Dictionary, DefaultLanguage, true);
    if (alternativeUsed)
        loadTexts(TextTable::Dictionary, AlternativeLanguage, false);
    loadTexts(TextTable::Help, DefaultLanguage, true);
    if (alternativeUsed)
        loadTexts(TextTable::Help, AlternativeLanguage, false);
}

clsDictionaryEntry* clsApplication::entryFor(const QString& key)
{
    if (clsDictionaryEntry* entry = dictionary_->Item(key))
        return entry;
    return dictionary_->add(key);
}

void clsApplication::loadTexts(TextTable table, const QString& language, bool isDefault)
{
    // Later rows win, so the rows come in the order they were stored in.
    const bool help = table == TextTable::Help;
    Recordset rows = oDatabase().Execute(
        help ? QStringLiteral("SELECT ffield AS fKey, fhelp AS fValue FROM thelp WHERE flanguage = ? ORDER BY rowid")
             : QStringLiteral("SELECT fVariableName AS fKey, fText AS fValue FROM tDictionary WHERE fLanguageID = ? "
                              "ORDER BY rowid"),
        {language});
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString key = rows.value(QStringLiteral("fKey")).toString();
        clsDictionaryEntry* entry = entryFor(help ? helpKey(key) : key);
        const QString text = rows.value(QStringLiteral("fValue")).toString();
        if (isDefault)
            entry->setDefaultText(text);
        else
            entry->setAlternativeText(text);
    }
}

QString clsApplication::DictionaryRead(const QString& VariableName) const
{
    const clsDictionaryEntry* entry = DictionaryEntry(VariableName);
    return entry ? entry->Text() : QString();
}

clsDictionaryEntry* clsApplication::DictionaryEntry(const QString& VariableName) const
{
    if (VariableName.trimmed().isEmpty() || !dictionary_)
        return nullptr;
    return dictionary_->Item(VariableName);
}
