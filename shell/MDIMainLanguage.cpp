/*
 * Keeps the main window's texts in the user's language. It loads the dictionary, re-captions the
 * menus, tool tips and band fields, and fills the Language menu from the tLanguages table. A
 * language click first stores the choice on the user's record. Only when that store succeeds does
 * it reload the dictionary and re-caption this window and then each selection window. The Help
 * menu's Builds item is shown only when builds.rtf is present, readable and not empty.
 */
#include "shell/MDIMain.h"

#include "controls/AdvanceText.h"
#include "core/DatabaseException.h"
#include "core/FaultMessage.h"
#include "core/KeyTextList.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/ProgramFolder.h"
#include "shell/QtTranslations.h"
#include "shell/SelectionWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

bool isLanguage(const QAction& item, const QString& language)
{
    // Both sides are trimmed and compared with case ignored, so data " IT-it" marks the same
    // language as "it-IT".
    return item.data().toString().trimmed().toLower() == language.trimmed().toLower();
}

} // namespace

void MDIMain::populateDictionary(const QString& language)
{
    // The dictionary maps from en-EN to the chosen language, and Qt's own texts follow through
    // useQtTranslations.
    oApplication().populateDictionary(QStringLiteral("en-EN"), language);
    useQtTranslations(language);
}

void MDIMain::Traduci()
{
    // A text the dictionary lacks keeps the one shown: never a blank caption.
    auto read = [](const char* key, const QString& shown) {
        const QString text = oApplication().DictionaryRead(QString::fromLatin1(key));
        return text.isEmpty() ? shown : text;
    };
    const struct {
        const char* name;
        const char* key;
    } captions[] = {
        {"mnu_file", "mdimain.menu.file"},
        {"mnu_file_new_selection", "mdimain.menu.file.newselection"},
        {"mnu_file_close", "mdimain.menu.file.close"},
        {"mnu_file_closeall", "mdimain.menu.file.closeall"},
        {"mnu_file_printpreview", "mdimain.menu.file.printpreview"},
        {"mnu_file_print", "mdimain.menu.file.print"},
        {"mnu_file_exit", "mdimain.menu.file.exit"},
        {"mnu_tools", "mdimain.menu.tools"},
        {"mnu_tools_export", "mdimain.menu.tools.export"},
        {"mnu_tools_export_cps", "mdimain.menu.tools.export.cps"},
        {"mnu_tools_export_polynomials", "mdimain.menu.tools.export.polynomials"},
        {"mnu_tools_copytoclipboard", "mdimain.menu.tools.copytoclipboard"},
        {"mnuWindow", "mdimain.menu.window"},
        {"mnu_Window_Cascade", "mdimain.menu.window.cascade"},
        {"mnu_Window_TileHorizontal", "mdimain.menu.window.tileHorinzontal"},
        {"mnu_Window_TileVertical", "mdimain.menu.window.tilevertical"},
        {"mnu_Window_ArrangeIcons", "mdimain.menu.window.arrangeicons"},
        {"mnu_cpspopup_messages", "mdimain.menu.cpspopup.messages"},
        {"mnu_cpspopup_tecnic", "mdimain.menu.cpspopup.tecnicaldata"},
        {"mnu_cpspopup_polynomials", "mdimain.menu.cpspopup.polynomials"},
        {"mnu_cpspopup_dimension", "mdimain.menu.cpspopup.dimesion"},
        {"mnu_cpspopup_limits", "mdimain.menu.cpspopup.limits"},
        {"mnu_cpspopup_copyclipboard", "mdimain.menu.cpspopup.copytoclipboard"},
        {"mnu_cpspopup_printpreview", "mdimain.menu.cpspopup.printpreview"},
        {"mnu_cpspopup_print", "mdimain.menu.cpspopup.print"},
        {"mnu_help_About", "mdimain.menu.help.about"},
    };
    // The result of menuItem is used without a check, so every name in this table must name an
    // existing menu item.
    for (const auto& c : captions) {
        QAction* item = menuItem(QString::fromLatin1(c.name));
        item->setText(read(c.key, item->text()));
    }

    const struct {
        const char* button;
        const char* item;
    } toolTips[] = {
        {"newselection", "mnu_file_new_selection"},    {"print", "mnu_file_print"},
        {"printpreview", "mnu_file_printpreview"},     {"copytoclipboard", "mnu_cpspopup_copyclipboard"},
        {"export", "mnu_tools_export"},                {"tilehorizontal", "mnu_Window_TileHorizontal"},
        {"tilevertical", "mnu_Window_TileVertical"},   {"cascade", "mnu_Window_Cascade"},
    };
    // The tool tips copy the menu captions that were just translated, so this loop must come after
    // the captions loop.
    for (const auto& t : toolTips)
        toolbarButton(QString::fromLatin1(t.button))->setToolTip(menuItem(QString::fromLatin1(t.item))->text());
    QAction* frameResize = toolbarButton(QStringLiteral("frameresize"));
    frameResize->setToolTip(read("ToolbarSelection.buttons.frameresize", frameResize->toolTip()));

    // The caption is set before fitGroupByCaption, because that call measures the new caption.
    cmbGroupBy_->setCaptionText(read("mdimain.cmbgroupby.captiontext", cmbGroupBy_->CaptionText()));
    fitGroupByCaption();
    // Tag1 holds "key|text" pairs joined by ';'. Each item text for keys 0 and 1 is read anew, and
    // the old text for that key stays when the dictionary has none.
    const QString groupTag1 = cmbGroupBy_->Tag1();
    cmbGroupBy_->setTag1(QStringLiteral("0|") + read("mdimain.cmbgroupby.item00", GetKeyValue(QStringLiteral("0"), groupTag1))
                         + QStringLiteral(";1|") + read("mdimain.cmbgroupby.item01", GetKeyValue(QStringLiteral("1"), groupTag1)));
    // The text shown is looked up again in the rebuilt Tag1 for the current key, so it appears in
    // the new language.
    cmbGroupBy_->setTextText(GetKeyValue(cmbGroupBy_->Key(), cmbGroupBy_->Tag1()));
    statusBar1_->setText(read("general.variable01", statusBar1_->text()));
}

// Widths are in twips, and the text part of the field stays 2655 - 795 = 1860. A caption measuring
// 1000 gives 1090, so the field becomes 2950. A caption measuring 500 gives 590, which is below
// 795, so the design widths stay.
void MDIMain::fitGroupByCaption()
{
    // The design width holds the English caption; a longer translation widens the caption
    // and the field with it, so that neither the caption nor the text is cut.
    constexpr double designCaptionWidth = 795;
    constexpr double designFieldWidth = 2655;
    constexpr double captionMargin = 90;
    const double captionWidth =
        std::max(designCaptionWidth, textWidthTwips(cmbGroupBy_->CaptionFont(), cmbGroupBy_->CaptionText()) + captionMargin);
    cmbGroupBy_->setWidth(designFieldWidth - designCaptionWidth + captionWidth);
    cmbGroupBy_->setCaptionWidth(captionWidth);
}

void MDIMain::populateLanguages()
{
    Recordset rows = oDatabase().Execute(QStringLiteral("Select * from tLanguages order by fLanguage"));
    // Positions count from 1, one for each row. Items are created only when there are more rows
    // than items, so a repeated call reuses the items already there instead of adding duplicates.
    for (int index = 1; !rows.isEOF(); ++index, rows.MoveNext()) {
        if (index > languageItems_.size()) {
            auto* item = new QAction(this);
            item->setObjectName(QStringLiteral("mnu_tools_language_items"));
            item->setCheckable(true);
            mnuLanguage_->addAction(item);
            languageItems_.append(item);
            // The handler captures the item's 1-based position, and the item is looked up by that
            // position at click time.
            connect(item, &QAction::triggered, this, [this, index] { mnu_tools_language_items_Click(index); });
        }
        QAction* item = languageItems_[index - 1];
        item->setText(rows.value(QStringLiteral("fDescription")).toString());
        item->setData(rows.value(QStringLiteral("fLanguage")).toString());
        // Only the item holding the user's current language is ticked.
        item->setChecked(isLanguage(*item, oApplication().User().language()));
    }
}

void MDIMain::mnu_tools_language_items_Click(int index)
{
    if (index < 1 || index > languageItems_.size())
        return;
    const QString language = languageItems_[index - 1]->data().toString();
    // A choice the settings store refuses changes nothing: the menu, the texts and the dates
    // stay in the language they show, the user's record. The click has ticked its item either way.
    clsUser user = oApplication().User();
    user.setLanguage(language);
    const bool stored = oApplication().SaveUserInformation(user);
    // The ticks are set again from the user's record as read back after the save. When the save
    // fails, the language is unchanged and the old item is ticked again.
    for (QAction* item : languageItems_)
        item->setChecked(isLanguage(*item, oApplication().User().language()));
    if (!stored)
        return;
    // A dictionary that fails to load is reported, and the captions are still read again. A text
    // the dictionary lacks keeps the one already shown.
    try {
        populateDictionary(language);
    } catch (const DatabaseException& e) {
        MsgBox(e.description());
    }
    Traduci();
    for (SelectionWindow* window : selectionWindows())
        runTellingFaults([window] { window->Traduci(); });
}

void MDIMain::UpdateBuildsMenu()
{
    // The file name is matched with case ignored. The length stays -1 unless the path is non-empty
    // and names a readable regular file. A file of 0 bytes hides the item just as a missing one
    // does.
    const QString path = findPathIgnoringCase(programFolder() + QStringLiteral("/builds.rtf"));
    const QFileInfo file(path);
    const qint64 length = !path.isEmpty() && file.isFile() && file.isReadable() ? file.size() : -1;
    menuItem(QStringLiteral("mnu_help_Builds"))->setVisible(length >= 1);
}
