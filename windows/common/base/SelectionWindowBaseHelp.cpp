/*
 * Applies the user's language and drives the help pane. Traduci resizes the captions, applies form
 * parameters, reloads each field's help, and re-reads list values, captions and tab texts. It then
 * either rebuilds the results list, keeping the selected row, or shows again the help of the field
 * named in rtfHelp's Tag. VisualizzaHelp shows or hides the help caption bar and calls
 * frame2_Resize whenever that bar changes. closesplitter34 switches from the results back to the
 * help.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "forms/FormParameters.h"
#include "shell/MainWindowServices.h"
#include "shell/RtfReader.h"

#include <QLabel>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

QString dictionary(const char* key)
{
    return oApplication().DictionaryRead(QString::fromLatin1(key));
}

} // namespace

void SelectionWindowBase::Traduci()
{
    // Captions are 1720 wide for cn-CN and 1260 for every other language.
    ResizeControls(oApplication().User().language() == QLatin1String("cn-CN") ? 1720 : 1260);
    ApplyFormParameters(QStringLiteral("frm"), policy_.formName, QStringLiteral("populate"), *this);
    helphelp();
    QStringList options = {QStringLiteral("cmbSh"), QStringLiteral("cmbMotorRPM"), QStringLiteral("cmbMotorSize"),
                           QStringLiteral("cmbMotorVoltage"), QStringLiteral("cmbOilCooling"), QStringLiteral("cmbEco")};
    if (policy_.retranslateStepCapacity)
        options.append(QStringLiteral("cmbStepCapacity"));
    // Re-reads each list field's text from its stored key and list, so the value shows in the new
    // language. Names with no field are skipped.
    for (const QString& name : options) {
        if (AdvanceText* option = field(name))
            option->setTextValue(GetKeyValue(option->Key(), option->Tag1()));
    }
    labelPoly_->setText(dictionary("frmselection.labelPoly.Caption"));
    picPolynomials_Resize(); // the note's room follows its new text
    if (lnkCalculate_)
        lnkCalculate_->setCaption(dictionary("frmselection.lnkcalculate.caption"));
    ctlCopyPolynomials_->setCaption(dictionary("frmselection.lctlCopyPolynomials.caption"));
    coolFrame1_->setCaptionText(dictionary("frmselection.coolframe1.captiontext"));
    for (int i = 0; i < tabStrip_->count(); ++i)
        tabStrip_->setTabText(i, oApplication().DictionaryRead(QStringLiteral("frmselection.tabstrip.tabs.") +
                                                               tabStrip_->tabData(i).toString()));
    if (resultsShown()) {
        const QTreeWidgetItem* selected = lvCps_->currentItem();
        // Remembered before populateLVCPS rebuilds the list. Only a current item that is also
        // selected counts.
        const QString selectedKey = selected && selected->isSelected() ? selected->data(0, Qt::UserRole).toString() : QString();
        populateLVCPS(services_.groupByKey().toInt());
        if (!selectedKey.isEmpty()) {
            for (int i = 0; i < lvCps_->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = lvCps_->topLevelItem(i);
                // Every row carrying that key is selected again, not only the first one.
                if (row->data(0, Qt::UserRole).toString() == selectedKey) {
                    lvCps_->setCurrentItem(row);
                    row->setSelected(true);
                }
            }
        }
        PopulateFrame4();
        return;
    }
    const QString shown = rtfHelp_->property("Tag").toString();
    if (AdvanceText* input = shown.isEmpty() ? nullptr : field(shown))
        VisualizeHelp(*input);
}

void SelectionWindowBase::helphelp()
{
    for (AdvanceText* input : inputs_) {
        // Fields without a help key keep whatever help they have.
        if (input->HelpKey().isEmpty())
            continue;
        input->setHelp(QString());
        input->setHelp(oApplication().DictionaryRead(input->HelpKey()));
    }
}

// Sets the caption width of fields tagged R and of the eight named fields; names with no field are
// skipped.
void SelectionWindowBase::ResizeControls(double CaptionWidth)
{
    for (AdvanceText* input : inputs_) {
        if (input->Tag() == QLatin1String("R"))
            input->setCaptionWidth(CaptionWidth);
    }
    for (const char* name : {"txtTED", "txtPC", "txtTEM", "txtTCD", "txtTCM", "cmbEco", "cmbSh", "cmbOilCooling"}) {
        if (AdvanceText* input = field(QString::fromLatin1(name)))
            input->setCaptionWidth(CaptionWidth);
    }
}

void SelectionWindowBase::VisualizeHelp(AdvanceText& value)
{
    rtfHelp_->setProperty("Tag", value.Name());
    const InputFieldDesign* design = findInputDesign(policy_, value.Name());
    const QString key = design ? design->helpCaptionKey : QString();
    VisualizzaHelp(value.Help(), oApplication().DictionaryRead(key));
}

void SelectionWindowBase::VisualizzaHelp(const QString& value, const QString& field)
{
    // While the help pane is hidden, the help is dropped: text, Tag and caption bar are all
    // cleared.
    if (frame2_->isHidden()) {
        rtfHelp_->clear();
        rtfHelp_->setProperty("Tag", QString());
        cntframe2_->hide();
        frame2_Resize();
        return;
    }
    // Blank text hides the caption bar. frame2_Resize runs only when the bar's visibility actually
    // changes.
    if (!value.trimmed().isEmpty()) {
        if (cntframe2_->isHidden()) {
            cntframe2_->show();
            frame2_Resize();
        }
        cntframe2_->setCaptionText(field);
    } else if (!cntframe2_->isHidden()) {
        cntframe2_->hide();
        frame2_Resize();
    }
    RtfReader::setRtfText(*rtfHelp_, value);
}

void SelectionWindowBase::showHelpOf(AdvanceText& input)
{
    // txtOilCooling shows its help with no caption and regardless of helpOnFocus.
    if (input.Name().compare(QLatin1String("txtOilCooling"), Qt::CaseInsensitive) == 0)
        VisualizzaHelp(input.Help(), QString());
    else if (policy_.helpOnFocus)
        VisualizeHelp(input);
}

void SelectionWindowBase::inputEdited(AdvanceText& input)
{
    if (!resultsShown())
        return;
    closesplitter34();
    // The input got the focus while the results were shown, when the pane had no room for its help.
    showHelpOf(input);
}

// Empties the results list, including its columns and headers, along with lvSupport. It then puts
// frame2 back on splitter1's second side and hides splitter2. The command updates run only when
// ownsMainCommands() is true.
void SelectionWindowBase::closesplitter34()
{
    lvCps_->clear();
    lvCps_->setColumnCount(0);
    lvCps_->setHeaderLabels({});
    lvSupport.clear();
    splitter1_->setChild2(QStringLiteral("Frame2"));
    frame2_->show();
    splitter2_->hide();
    if (!ownsMainCommands())
        return;
    services_.enableToolbarButton(QStringLiteral("frecciaup"), false);
    services_.enableToolbarButton(QStringLiteral("frecciadown"), false);
    services_.enableToolbarButton(QStringLiteral("export"), false);
    services_.enableGroupBy(false);
    // No row is left to print or copy.
    showRowCommands();
}
