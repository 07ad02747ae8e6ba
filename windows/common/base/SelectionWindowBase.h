#pragma once

#include "model/clsOutputs.h"
#include "model/clsVariables.h"
#include "shell/SelectionWindow.h"
#include "windows/common/base/PaneLayout.h"
#include "windows/common/base/SelectionWindowPolicy.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/inputs/InputConversion.h"
#include "windows/common/inputs/RefusalText.h"
#include "windows/common/inputs/SaturationRange.h"
#include "windows/common/report/CalculatedConditions.h"
#include "windows/common/report/ReportContent.h"
#include "windows/common/report/ReportLines.h"
#include "windows/common/results/SupportRow.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AdvanceText;
class Container;
class MainWindowServices;
class QLabel;
class QMdiSubWindow;
class QScrollBar;
class QTabBar;
class QTextBrowser;
class QToolButton;
class QTreeWidgetItem;
class Splitter;
class DimensionView;
class TechnicalSheetView;
class clsCompressor;
class clsPoint;
class clsProjectConditions;
class clsSelections;
class ctlBtn;
class ctlCombo;
class ctlGraph;

// What both selection windows are: the control tree of the input, help and results
// panes, and every member the two share. A window kind gives its policy (the values in
// which the two differ) and the hooks only one of them fills. Nothing here knows which
// kind it is beyond what the policy says.
class SelectionWindowBase : public SelectionWindow
{
    Q_OBJECT

public:
    using SupportRow = ::SupportRow;

    SelectionWindowBase(SelectionWindowPolicy policy, MainWindowServices& services, QWidget* parent = nullptr);
    ~SelectionWindowBase() override;

    // SelectionWindow
    qint32 kind() const override { return policy_.kind; }
    QString Key() const override { return key_; }
    // The first key given loads the window.
    void setKey(const QString& key) override;
    QString Description() const override { return description_; }
    void setDescription(const QString& description) override;
    void Quit() override;
    void CloseFrame(bool value) override;
    qint32 MeasureUnit() const override { return measureUnit_; }
    // A switch that a value cannot follow is refused with a message, and nothing changes.
    void MeasureUnits(qint32 value, bool LvReview = false) override;
    void populateLVCPS(qint32 eGroupBy = 0) override;
    void PopulateFrame4() override;
    void MnuPopUp(const QString& value) override;
    void PrintReport(bool printpreview = true) override;
    void ExportCPS() override;
    void ExportPolynomials() override;
    void Traduci() override;
    void WheelMoved(qint32 value) override;
    QTreeWidget* lvCps() const override { return lvCps_; }
    QWidget* fieldHome() const override;
    // The smallest size the window is worked in comfortably: a cascade gives it no less.
    QSize sizeHint() const override;

    qint32 TypeForm() const { return 0; }
    bool isLoaded() const { return loaded_; }
    const SelectionWindowPolicy& policy() const { return policy_; }

    // Inputs and lists.
    // Level 1 refrigerants, 2 series, 3 models; the key is the wanted refrigerant or series.
    void PopulateInputObject(int value, const std::optional<QString>& key = std::nullopt);
    void ShowComboList(AdvanceText& field, Container& container);
    void ShowModelsComboList(AdvanceText& field, Container& container);
    // Writes nothing and gives the message that tells why when a value does not fit the
    // other unit system (not finite, or outside its field's range there).
    std::optional<QString> ConvertInputValues(qint32 fromUnit, qint32 toUnit);
    void RefreshUnits(const QString& key);
    void CalculateSaturation(const QString& name);
    void gestioneSH(bool visualizzaMsg);

    // Translation and help.
    void helphelp();
    void ResizeControls(double CaptionWidth);
    void VisualizeHelp(AdvanceText& value);
    void VisualizzaHelp(const QString& value, const QString& field = QString());
    void closesplitter34();

    // Calculate (F5): the conditions in SI to the engine, then the results list or message 22.
    virtual void lnkCalculate_Click();
    void Selection_SelectionPercent(std::int32_t vPercent, int Index);

    // Results list and detail tabs.
    void TabStrip_Click();
    void TabStripContainer_Resize();
    void picPolynomials_Resize();
    void picGraphLbl_Resize();
    void ctlCopyPolynomials_Click();
    void PicScroll_Change(int value);
    void lvCps_ItemClick();
    // The compressor pop-up for the selected row, unless it is a group row.
    void showCompressorMenu();
    // The position in the list's own pixels (its header included).
    void lvCps_MouseMove(const QPoint& position);
    // The selected compressor rows (red ones excepted) on the clipboard as tab-separated text.
    void CopyToClipBoard();
    // Selects a detail tab by key and fills it, also when it is the current tab already.
    void selectDetailTab(const QString& key);
    // The row the detail tabs show: the current row when it is selected.
    QTreeWidgetItem* selectedRow() const;

    // The main window's activation of this window, and the frame's own events.
    void Form_Activate();
    void ButtonCoolFrame1_ButtonClick();
    void PicInput_Resize();
    void Frame1_Resize();
    void CoolFrame1_Resize();
    void frame1Scrollbar_Change(int value);
    void frame1SideScrollbar_Change(int value);
    void frame2_Resize();
    void frame3_Resize();
    void Frame4_Resize();

    // Fields both windows share.
    qint32 EvaporatingLead = 0;
    qint32 CondensingLead = 0;
    QString CatalogKey;
    QString KeyPrefix;
    int SavedSplitterPos = 0;
    qint32 PreviousMeasureUnit = 0;
    clsVariables UnitCaptions;
    clsOutputs ResultColumns;
    std::unique_ptr<clsSelections> Selection;
    std::vector<SupportRow> lvSupport;

    // Controls by their design names.
    AdvanceText* field(const QString& name) const;
    QList<AdvanceText*> inputFields() const { return inputs_; }
    Splitter* Splitter1() const { return splitter1_; }
    Splitter* Splitter2() const { return splitter2_; }
    Container* Frame1() const { return frame1_; }
    Container* CoolFrame1() const { return coolFrame1_; }
    QToolButton* ButtonCoolFrame1() const { return buttonCoolFrame1_; }
    QScrollBar* frame1Scrollbar() const { return frame1Scrollbar_; }
    QScrollBar* frame1SideScrollbar() const { return frame1SideScrollbar_; }
    Container* PicInput() const { return picInput_; }
    ctlBtn* lnkCalculate() const { return lnkCalculate_; }
    ctlCombo* dropDown() const { return ctlCombo_; }
    Container* frame2() const { return frame2_; }
    Container* cntframe2() const { return cntframe2_; }
    QTextBrowser* rtfHelp() const { return rtfHelp_; }
    QTabBar* TabStrip() const { return tabStrip_; }

protected:
    // The window's own Load, run by the first key given.
    virtual void loadWindow() = 0;
    // Enables the option lists by the chosen series; the inverter window has none.
    virtual void ApplySeriesRules() {}
    // Run by Calculate first, once no other run is under way.
    virtual void prepareCalculation() {}
    // The conditions only one kind of window sets (motor and capacity step, or the drive).
    virtual void fillMachineConditions(clsProjectConditions& conditions) = 0;
    // Report lines only one kind of window has, right after the step-capacity line.
    virtual void appendMachineReportLines(ReportLines& lines);

    MainWindowServices& services() const { return services_; }
    // The first steps of both loads: the keys of the catalog sets and of the axis captions, the
    // help pane beside the inputs, and the main window's unit system as the window's (its
    // field enabled).
    void beginLoad();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Control tree (SelectionWindowBaseControls.cpp).
    void buildControls();
    void buildInputPane();
    void buildHelpPane();
    void buildResultsPane();
    AdvanceText* buildInputField(const InputFieldDesign& design);
    void connectInputs();
    void connectConditions();

    // Frame and lifecycle.
    // What the input pane's layout reads of its controls.
    InputPaneSizes inputPaneSizes() const;
    // The part of the input pane that its caption bar and scroll bars leave in view, in Frame1's pixels.
    QRect inputPaneInView() const;
    // Scrolls the input pane so that a control of it that takes the keyboard is in view.
    void scrollIntoView(const QWidget& control);
    void EnableFrameResizeButton();
    void Unload();
    void watchActivation();
    void onSubWindowActivated(QMdiSubWindow* sub);
    // Only the active window sets the main window's commands: an inactive one refilled by a
    // resize or a language change must not switch on what the active one cannot do.
    bool ownsMainCommands() const;

    // The keyboard (SelectionWindowBaseKeyboard.cpp).
    void watchKeyboard();
    // Each key where it is delivered first in this window: a typed character is an edit of its
    // field, F5 calculates. True when the key ends here.
    bool previewKey(QObject* watched, QEvent* event);
    // A key that comes to the main window while nothing in it has the focus: the focus goes to
    // this window's keyboard home first, when this is the active selection window.
    void homeStrayKey(QObject* watched);
    // The control a mouse press gave the keyboard to, scrolled into view once the press is over.
    void scrollPressedIntoView();
    // The field the widget belongs to, if any.
    AdvanceText* inputOf(QWidget* widget) const;
    // The widget of this window that has (or last had) the focus.
    QWidget* focusedWidget() const;
    // Where the keyboard goes when nothing has it: the widget of this window that last had the
    // focus, else the results list when it is shown, else the field home.
    QWidget* keyboardHome() const;
    // After a run: the results list has the focus when the run listed results, else the focus
    // goes back where the run was started from, unless that is hidden now or a button (then the
    // field home); with reactivate the window is made active again.
    void giveKeyboardBack(QWidget* focusBefore, bool reactivate);
    void reactivateWindow();

    // Lists and options (SelectionWindowBaseLists.cpp).
    void lstRefrigerants_KeyChange(const QString& Key, const QString& OldKey);
    void lstSeries_KeyChange(const QString& Key, const QString& OldKey);
    void modeKeyChange(AdvanceText& mode, const QString& Key);
    void ctlCombo_KeysSelect(const QString& Keys, const QString& Descriptions);
    void ctlCombo_LostFocus();
    void placeDropDown(AdvanceText& field, Container& container);
    void sizeDropDown();
    // Moves the open list where the part of the input pane in view shows it whole, beside its field.
    void keepDropDownInView(const AdvanceText& field);
    // Closes, as Esc does, a list that the input pane has moved away from (scrolled or laid out again).
    void closeDropDownLeftBehind();
    void showMeanFields(bool shown);
    bool resultsShown() const;

    // Report and exports (SelectionWindowBaseReport.cpp, SelectionWindowBaseExport.cpp).
    std::optional<ReportContent> reportContent();
    // The conditions of the run, for its report.
    void keepCalculatedConditions();
    // The conditions of the last run in the unit system the window shows now.
    void fillReportedConditions(ReportInputs& in) const;
    QImage reportEnvelope(const std::shared_ptr<clsCompressor>& compressor, const ReportInputs& conditions);
    std::vector<ListedColumn> listedColumns() const;
    std::vector<ListedRow> listedRows() const;
    CompressorLookup compressorLookup() const;
    // Whether the results are shown and a calculated row is among the selected ones.
    bool copiesAnyRow() const;

    // Calculate (SelectionWindowBaseCalculate.cpp).
    // Tells the first input that cannot be calculated and gives true; false when all can.
    bool refuseInputs();
    // The refusal of the first input that cannot be calculated.
    std::optional<QString> inputRefusal();
    std::shared_ptr<clsProjectConditions> projectConditions();
    // The support rows of the engine's compressors, then the results list built from them.
    void fillResults();
    // The progress window away, the results or the commands off, the keyboard back.
    void endRun(QWidget* focusBefore, bool windowWasActive);
    void showResults();
    void disableResultCommands();

    // Detail tabs (SelectionWindowBaseDetails.cpp).
    void connectResults();
    // The width the user has given the name column, else at least `minimumTwips` and as wide
    // as its longest text.
    void sizeNameColumn(double minimumTwips);
    // The compressor the report would print: the selected row's, when it has results.
    std::shared_ptr<clsCompressor> printedCompressor() const;
    // Print and preview on exactly when a compressor with results is selected; Copy as the
    // selected rows allow. Only the active window sets them.
    void showRowCommands();
    void showCopyCommand();
    void fillMessages(const clsCompressor& compressor);
    void fillTechnicalSheet(const std::shared_ptr<clsCompressor>& compressor);
    void fillPolynomials(const clsCompressor& compressor);
    void fillDimension(const clsCompressor& compressor);
    void fillLimits(const std::shared_ptr<clsCompressor>& compressor);
    // The compressor's envelope in a unit system (0 SI, 1 English) with the operating point and
    // the axis titles naming the temperatures' unit.
    void drawEnvelope(ctlGraph& graph, const std::shared_ptr<clsCompressor>& compressor, const clsPoint& point,
                      qint32 measureUnit, const QString& temperatureUnit);
    // The axis titles in the window's language, naming the temperatures' unit.
    void setEnvelopeTitles(ctlGraph& graph, const QString& temperatureUnit) const;
    // The unit of the evaporating and condensing temperatures in the window's unit system.
    QString temperatureUnit() const;
    QWidget* detailPanel(const QString& name) const;

    // The help an input shows when it gets the focus (the oil-cooling value's under an empty
    // caption, in both windows).
    void showHelpOf(AdvanceText& input);
    // The user changed an input (typed, pasted, cut, deleted, undid, stepped it with the wheel or
    // chose another entry of its list): results shown were calculated for other inputs, so they
    // go, and the help pane shows that input's help. The program's own writes are no such change.
    void inputEdited(AdvanceText& input);

    // Conditions (SelectionWindowBaseConditions.cpp).
    void conditionGotFocus(AdvanceText& field);
    void conditionTextChange(const QString& name);
    void conditionEnter(const QString& name, qint16& KeyAscii);
    // The recomputation of a side after a change of the named field (with its prefix), which a
    // refusal of that side names.
    void CalculateSaturation(const QString& name, const QString& changed);
    void R407CFollowUp(const QString& changed);
    void setTabStops(const QString& entered);
    double value(const QString& name) const;
    // A field as a refusal names it: its caption as the user reads it (a value field beside a
    // list takes the list's), its value and its unit.
    ShownValue shownValue(const QString& name) const;
    // A side's point that cannot be evaluated: the field the user changed, its value then (none
    // when it was no number) and the property library's words.
    struct ConditionFault
    {
        QString field;
        std::optional<double> value;
        QString detail;
    };
    // What is wrong with the value, in the window's language and units.
    QString conditionRefusal(const ConditionFault& fault);
    // A subcooling that cools the condenser's liquid below the lowest temperature the property
    // library evaluates, told with the largest one; none when the library evaluates it (or
    // cannot evaluate the condensing point, which its own refusal tells).
    std::optional<QString> subcoolingRefusal();
    // A field whose value changed without a change of its text (the range check of its value
    // puts the bound in its place) is recomputed, so that a refusal tells the value it holds.
    void followHeldValues();
    std::optional<SaturationRange> saturationRange(const QString& refrigerant);
    // The temperature fields' ranges in the window's unit system.
    void applyTemperatureBounds();
    // A mean temperature mostly follows its side's dew temperature, and a little outside the
    // range when the dew point is at its edge: its range holds only where it is typed.
    static bool isMeanTemperature(const QString& name);
    // The value fields a unit switch converts and a calculation reads.
    InputValues typedValues() const;
    // An option list's key as a number (0 without the list).
    int optionNumber(const QString& name) const;
    void setValue(const QString& name, double value);
    AdvanceText* activeInput() const;

    SelectionWindowPolicy policy_;
    MainWindowServices& services_;
    QString key_;
    QString description_;
    qint32 measureUnit_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool active_ = false;
    QPointer<QMdiSubWindow> watchedSubWindow_;
    QPointer<QWidget> lastFocus_;
    // The last field of the conditions pane that had the keyboard (never a button).
    QPointer<QWidget> lastField_;
    QPointer<QWidget> scrollAfterRelease_;
    // From the start of a run until its end hands the keyboard back.
    bool running_ = false;
    // Why the point of each side cannot be evaluated, told by Calculate; none when it can.
    std::optional<ConditionFault> evaporatingFault_;
    std::optional<ConditionFault> condensingFault_;
    // Each refrigerant's, found when a refusal first names it.
    QHash<QString, std::optional<SaturationRange>> saturationRanges_;
    // The conditions of the last calculation, for its report.
    CalculatedConditions calculatedConditions_;
    ReportLines calculatedMachineLines_;
    QHash<QString, QString> calculatedListKeys_; // list name -> key

    QList<AdvanceText*> inputs_;
    QHash<QString, AdvanceText*> inputsByName_;
    Splitter* splitter1_ = nullptr;
    Splitter* splitter2_ = nullptr;
    Container* frame1_ = nullptr;
    Container* coolFrame1_ = nullptr;
    QToolButton* buttonCoolFrame1_ = nullptr;
    QScrollBar* frame1Scrollbar_ = nullptr;
    QScrollBar* frame1SideScrollbar_ = nullptr;
    Container* picInput_ = nullptr;
    ctlBtn* lnkCalculate_ = nullptr;
    ctlCombo* ctlCombo_ = nullptr;
    QWidget* shape1_ = nullptr;
    Container* frame2_ = nullptr;
    Container* cntframe2_ = nullptr;
    QTextBrowser* rtfHelp_ = nullptr;
    Container* frame3_ = nullptr;
    QTreeWidget* lvCps_ = nullptr;
    Container* frame4_ = nullptr;
    QTabBar* tabStrip_ = nullptr;
    Container* tabStripContainer_ = nullptr;
    QTreeWidget* lvPolynomials_ = nullptr;
    ctlBtn* ctlCopyPolynomials_ = nullptr;
    QLabel* labelPoly_ = nullptr;
    QTreeWidget* lvMessages_ = nullptr;
    TechnicalSheetView* picTecnic_ = nullptr;
    Container* picPolynomials_ = nullptr;
    DimensionView* picDimension_ = nullptr;
    ctlGraph* limitgraph_ = nullptr;
    Container* picGraphLbl_ = nullptr;
    QLabel* lblGraph1_ = nullptr;
    QLabel* lblGraph2_ = nullptr;
    QScrollBar* picScroll_ = nullptr;
    bool resizingPolynomials_ = false;
    bool sizingResultColumns_ = false;
    int nameColumnUserWidth_ = 0; // pixels; 0 until the user drags the column
    QWidget* picreport_ = nullptr;
    ctlGraph* limitreport_ = nullptr;
};
