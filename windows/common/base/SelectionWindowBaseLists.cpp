#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/ctlCombo.h"
#include "core/FaultMessage.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/Twips.h"
#include "windows/common/base/DropDownPlacement.h"
#include "windows/common/inputs/CatalogueLists.h"
#include "windows/common/inputs/KeyNumber.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

// The option lists whose key says how the value field beside them is read.
const QStringList ModeLists = {QStringLiteral("cmbSh"), QStringLiteral("cmbEco"), QStringLiteral("cmbOilCooling")};

// The value field beside a mode list, which shows the list's unit caption.
QString companionOf(const QString& list)
{
    const QString lower = list.toLower();
    if (lower == QLatin1String("cmbsh"))
        return QStringLiteral("txtSH");
    if (lower == QLatin1String("cmbeco"))
        return QStringLiteral("txtEco");
    if (lower == QLatin1String("cmboilcooling"))
        return QStringLiteral("txtOilCooling");
    return QString();
}

} // namespace

void SelectionWindowBase::connectInputs()
{
    for (AdvanceText* input : inputs_) {
        // Every edit of the user reaches it (a list's text box is read-only); the program's own writes do not.
        connect(input, &AdvanceText::TextChange, this, [this, input] { inputEdited(*input); });
        if (!input->Locked())
            continue;
        const QString lower = input->Name().toLower();
        const bool models = lower == QLatin1String("lstmodels");
        connect(input, &AdvanceText::ButtonClick, this, [this, input, models] {
            if (models)
                ShowModelsComboList(*input, *picInput_);
            else
                ShowComboList(*input, *picInput_);
        });
        if (!models)
            connect(input, &AdvanceText::GotFocus, this, [this, input] { showHelpOf(*input); });
    }
    if (AdvanceText* refrigerants = field(QStringLiteral("lstRefrigerants")))
        connect(refrigerants, &AdvanceText::KeyChange, this,
                [this](QString& Key, QString& OldKey) { lstRefrigerants_KeyChange(Key, OldKey); });
    if (AdvanceText* series = field(QStringLiteral("lstSeries")))
        connect(series, &AdvanceText::KeyChange, this, [this](QString& Key, QString& OldKey) { lstSeries_KeyChange(Key, OldKey); });
    for (const QString& name : ModeLists) {
        AdvanceText* mode = field(name);
        if (!mode)
            continue;
        connect(mode, &AdvanceText::KeyChange, this, [this, mode](QString& Key, QString&) { modeKeyChange(*mode, Key); });
        const QString companion = companionOf(name);
        connect(mode, &AdvanceText::UnitCaptionTextChange, this, [this, companion](QString& UnitCaptiontext) {
            if (AdvanceText* value = field(companion))
                value->setUnitCaptionText(UnitCaptiontext);
        });
    }
    connect(ctlCombo_, &ctlCombo::KeysSelect, this,
            [this](QString& Keys, QString& Descriptions) { ctlCombo_KeysSelect(Keys, Descriptions); });
    connect(ctlCombo_, &ctlCombo::OutFocus, this, &SelectionWindowBase::ctlCombo_LostFocus);
    connect(ctlCombo_, &ctlCombo::LostFocus, this, &SelectionWindowBase::ctlCombo_LostFocus);
    connectConditions();
}

void SelectionWindowBase::PopulateInputObject(int value, const std::optional<QString>& key)
{
    AdvanceText* refrigerants = field(QStringLiteral("lstRefrigerants"));
    AdvanceText* series = field(QStringLiteral("lstSeries"));
    AdvanceText* models = field(QStringLiteral("lstModels"));
    const CatalogueLists lists(oDatabase(), policy_.inverterCatalogue, policy_.vjMarkets);
    switch (value) {
    case 1: {
        if (const std::optional<QString> list = lists.refrigerants())
            refrigerants->setTag1(*list);
        if (key && *key != refrigerants->Key())
            refrigerants->setKey(*key);
        refrigerants->setTextValue(GetKeyValue(refrigerants->Key(), refrigerants->Tag1()));
        PopulateInputObject(2);
        break;
    }
    case 2: {
        const std::optional<SeriesList> list = lists.series(refrigerants->Key());
        if (list) {
            series->setTag1(list->list);
            if (GetKeyValue(series->Key(), series->Tag1()).isEmpty()) {
                const bool wanted = key && !GetKeyValue(*key, series->Tag1()).isEmpty();
                series->setKey(wanted ? *key : list->firstSeries);
                series->setTextValue(GetKeyValue(series->Key(), series->Tag1()));
                PopulateInputObject(3);
            }
        }
        ApplySeriesRules();
        break;
    }
    case 3: {
        const std::optional<QString> list = lists.models(refrigerants->Key(), series->Key());
        if (!list)
            break;
        models->setTag1(*list);
        models->setKey(QStringLiteral("*"));
        models->setTextValue(GetKeyValue(QStringLiteral("*"), *list));
        break;
    }
    default:
        break;
    }
}

void SelectionWindowBase::lstRefrigerants_KeyChange(const QString& Key, const QString& OldKey)
{
    if (Key == OldKey)
        return;
    AdvanceText* refrigerants = field(QStringLiteral("lstRefrigerants"));
    refrigerants->setTextValue(GetKeyValue(Key, refrigerants->Tag1()));
    PopulateInputObject(2);
    if (policy_.meanFieldsForR407C)
        showMeanFields(Key.toUpper() == QLatin1String("R407C"));
    CalculateSaturation(QStringLiteral("TCD"));
    CalculateSaturation(QStringLiteral("TED"));
}

void SelectionWindowBase::showMeanFields(bool shown)
{
    AdvanceText* evaporating = field(QStringLiteral("txtTEM"));
    AdvanceText* condensing = field(QStringLiteral("txtTCM"));
    if (!evaporating || !condensing)
        return;
    if (!shown && evaporating->isHidden() && condensing->isHidden())
        return;
    evaporating->setVisible(shown);
    condensing->setVisible(shown);
    // Hidden mean fields can no longer be the side's last entry.
    if (!shown) {
        EvaporatingLead = 0;
        CondensingLead = 0;
    }
    PicInput_Resize();
}

void SelectionWindowBase::lstSeries_KeyChange(const QString& Key, const QString& OldKey)
{
    if (Key == OldKey)
        return;
    ApplySeriesRules();
    PopulateInputObject(3);
}

void SelectionWindowBase::modeKeyChange(AdvanceText& mode, const QString& Key)
{
    const QString name = mode.Name().toLower();
    if (name == QLatin1String("cmbeco")) {
        // The same key again re-applies the value field, its caption and the layout.
        AdvanceText* economizer = field(QStringLiteral("txtEco"));
        if (keyNumber(Key) != 0) {
            economizer->show();
            MeasureUnits(measureUnit_, false);
        } else {
            economizer->hide();
        }
        PicInput_Resize();
    } else if (name == QLatin1String("cmbsh")) {
        PicInput_Resize();
        MeasureUnits(measureUnit_, false);
        gestioneSH(false);
    } else if (name == QLatin1String("cmboilcooling")) {
        AdvanceText* oilCooling = field(QStringLiteral("txtOilCooling"));
        if (keyNumber(Key) == 2) {
            oilCooling->show();
            MeasureUnits(measureUnit_, false);
        } else {
            oilCooling->hide();
        }
        PicInput_Resize();
    }
}

void SelectionWindowBase::placeDropDown(AdvanceText& field, Container& container)
{
    ctlCombo_->hide();
    ctlCombo_->setContainer(&container);
    // The list hangs under the start of the field's text as the user sees it: a field scrolled
    // out of view (a typed key opens its list) or showing only its button end comes into view.
    scrollIntoView(*field.textBox());
    // The pane's top carries its scroll up and down; its scroll sideways is the bar's.
    const double sideScroll = frame1SideScrollbar_->value();
    ctlCombo_->Move(field.Left() + field.TextLeft() + 120 - sideScroll, field.Top() + container.Top() + field.Height(),
                    field.TextWidth() + field.ButtonWidth(), ctlCombo_->Height());
    ctlCombo_->setTag(field.Name());
}

void SelectionWindowBase::sizeDropDown()
{
    const int rows = ctlCombo_->ListCount().toInt();
    const double rowHeight = ctlCombo_->RowHeight().toDouble();
    ctlCombo_->setHeight(rows == 0 ? 100 : (std::min(rows, 20) + 1) * rowHeight);
}

void SelectionWindowBase::keepDropDownInView(const AdvanceText& field)
{
    // The list's left and top count from the window's client area.
    const QRect inView = inputPaneInView().translated(frame1_->mapTo(this, QPoint()));
    const PaneRect fitted = fitDropDownInView(
        {ctlCombo_->Left(), ctlCombo_->Top(), ctlCombo_->Width(), ctlCombo_->Height()}, field.Height(),
        {pixelsToTwips(inView.left()), pixelsToTwips(inView.top()), pixelsToTwips(inView.width()),
         pixelsToTwips(inView.height())});
    ctlCombo_->Move(fitted.left, fitted.top, fitted.width, fitted.height);
}

void SelectionWindowBase::closeDropDownLeftBehind()
{
    if (!ctlCombo_->isHidden())
        ctlCombo_LostFocus();
}

void SelectionWindowBase::ShowComboList(AdvanceText& field, Container& container)
{
    placeDropDown(field, container);
    ctlCombo_->Populate(field.Tag1(), field.Key(), false, false);
    sizeDropDown();
    keepDropDownInView(field);
    ctlCombo_->setContainer(this);
    ctlCombo_->raise();
    ctlCombo_->show();
    ctlCombo_->SetFocus();
}

void SelectionWindowBase::ShowModelsComboList(AdvanceText& field, Container& container)
{
    placeDropDown(field, container);
    ctlCombo_->raise();
    ctlCombo_->setContainer(this);
    ctlCombo_->show();
    ctlCombo_->Populate(field.Tag1(), field.Key(), false, true);
    sizeDropDown();
    keepDropDownInView(field);
    ctlCombo_->SetFocus();
}

void SelectionWindowBase::ctlCombo_KeysSelect(const QString& Keys, const QString& Descriptions)
{
    AdvanceText* target = field(ctlCombo_->Tag());
    if (!target)
        return;
    // A commit with nothing chosen is no choice: the field keeps its key.
    if (!Keys.isEmpty()) {
        // Before the choice's own handling, which refills the lists and fields beneath it.
        if (Keys != target->Key())
            inputEdited(*target);
        // A choice reads the catalogue (the next lists, the refrigerant's properties): a fault
        // there is told, and the list closes as after any choice.
        runTellingFaults([&] {
            target->setKey(Keys);
            const bool models = target->Name().compare(QLatin1String("lstmodels"), Qt::CaseInsensitive) == 0;
            target->setTextValue(models && Keys != QLatin1String("*") ? Keys : Descriptions);
        });
    }
    ctlCombo_LostFocus();
}

void SelectionWindowBase::ctlCombo_LostFocus()
{
    // The list names no field before the field takes the keyboard back: the list commits its
    // highlighted entry as the keyboard leaves it, and a closing (Esc, a scroll of the pane)
    // writes nothing the user did not choose. A choice is written before the list closes.
    AdvanceText* served = field(ctlCombo_->Tag());
    ctlCombo_->setTag(QString());
    // The served field takes the focus before the list hides: hiding the focused list would
    // hand the focus on to the next control in the tab order instead.
    if (served)
        served->SetFocus();
    ctlCombo_->hide();
}
