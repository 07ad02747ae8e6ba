/*
 * Fills the results side for the selected row and keeps the print, preview and copy commands in
 * step with it. PopulateFrame4 is the entry point: it clears every panel, updates the commands,
 * finds the row's compressor by its Key role, and fills only the current tab's panel through one
 * of the fill methods. A row whose key starts with '@' has no compressor and disables the tab
 * strip instead. drawEnvelope takes the graph as an argument, so it can draw into any ctlGraph,
 * not only limitgraph_.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "controls/ctlGraph.h"
#include "core/ModuleApplication.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "core/TextNumbers.h"
#include "core/Twips.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "forms/FormParameters.h"
#include "shell/ImageList16.h"
#include "shell/MainWindowServices.h"
#include "windows/common/results/DimensionView.h"
#include "windows/common/results/PolynomialClipboardText.h"
#include "windows/common/results/PresentationTexts.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/common/results/TechnicalSheetView.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

#include <limits>

namespace {

// Finds the path regardless of letter case. Returns empty when nothing matches or when the match
// is not a regular file.
QString existingFile(const QString& path)
{
    const QString found = findPathIgnoringCase(path);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

// Gives a null image when no file is found, so showSheet always receives an image, even if it is
// null.
QImage loadPhoto(const QString& path)
{
    const QString found = existingFile(path);
    if (found.isEmpty())
        return {};
    QImageReader reader(found);
    return reader.read(); // null when it cannot be decoded
}

// Adds one row per message, with the icon name choosing the severity image and the message name
// stored in the Tag role.
void addMessages(QTreeWidget& list, const clsMessages& messages, const QString& icon)
{
    for (const clsMessage* message : messages) {
        auto* row = new QTreeWidgetItem(&list);
        // A failed step's message carries the property library's words, numbers in C notation.
        row->setText(0, withUserDecimalSeparator(message->Description()));
        row->setIcon(0, ImageList16::icon(icon));
        row->setData(0, ResultsListRole::Tag, message->Name());
    }
}

} // namespace

// Returns a compressor only for a selected, calculated row that has no error messages. Hidden
// results, no selected row, an empty or '@' key, or a missing Selection all give null.
std::shared_ptr<clsCompressor> SelectionWindowBase::printedCompressor() const
{
    const QTreeWidgetItem* row = resultsShown() ? selectedRow() : nullptr;
    const QString key = row ? row->data(0, ResultsListRole::Key).toString() : QString();
    if (key.isEmpty() || key.startsWith('@') || !Selection)
        return nullptr;
    std::shared_ptr<clsCompressor> compressor = Selection->sharedItem(key);
    // A compressor in error has no report to print.
    return compressor && compressor->Messages().Error().Count() == 0 ? compressor : nullptr;
}

// Changes nothing unless ownsMainCommands() is true. Print and preview are enabled together, and
// only when printedCompressor() finds a compressor.
void SelectionWindowBase::showRowCommands()
{
    if (!ownsMainCommands())
        return;
    const bool print = printedCompressor() != nullptr;
    services_.enableMenuItem(QStringLiteral("mnu_file_print"), print);
    services_.enableMenuItem(QStringLiteral("mnu_file_printpreview"), print);
    services_.enableToolbarButton(QStringLiteral("print"), print);
    services_.enableToolbarButton(QStringLiteral("printpreview"), print);
    showCopyCommand();
}

void SelectionWindowBase::showCopyCommand()
{
    const bool copy = copiesAnyRow();
    services_.enableMenuItem(QStringLiteral("mnu_tools_copytoclipboard"), copy);
    services_.enableToolbarButton(QStringLiteral("copytoclipboard"), copy);
}

void SelectionWindowBase::PopulateFrame4()
{
    // Whoever hides the results turns their commands off.
    if (!resultsShown())
        return;
    // Whatever the panes show after this, print, preview and copy follow the selection.
    showRowCommands();
    // The panels are cleared before any early return below, so a row or tab that fills nothing
    // never leaves the previous row's data on screen.
    limitgraph_->Clear();
    lvMessages_->clear();
    lvPolynomials_->clear();
    picTecnic_->clear();
    picTecnic_->setProperty("Tag", QString());
    tabStrip_->setEnabled(true);
    for (QLabel* label : {lblGraph1_, lblGraph2_})
        label->setText(label->property("Tag").toString());
    // The envelope's legend belongs to a drawn envelope: it is shown again only with one.
    picGraphLbl_->hide();

    const QTreeWidgetItem* row = selectedRow();
    if (!row)
        return;
    const QString key = row->data(0, ResultsListRole::Key).toString();
    // Group rows have no compressor, so their tabs are disabled.
    if (key.startsWith('@')) {
        tabStrip_->setEnabled(false);
        return;
    }
    const std::shared_ptr<clsCompressor> compressor = Selection ? Selection->sharedItem(key) : nullptr;
    if (!compressor)
        return;

    // The current tab's key, lower-cased; a key not listed below fills nothing.
    const QString tab = tabStrip_->tabData(tabStrip_->currentIndex()).toString().toLower();
    picScroll_->setVisible(tab == QLatin1String("tecnic"));
    if (tab == QLatin1String("messages"))
        fillMessages(*compressor);
    else if (tab == QLatin1String("tecnic"))
        fillTechnicalSheet(compressor);
    else if (tab == QLatin1String("polynomials"))
        fillPolynomials(*compressor);
    else if (tab == QLatin1String("dimension"))
        fillDimension(*compressor);
    else if (tab == QLatin1String("limits"))
        fillLimits(compressor);
}

void SelectionWindowBase::fillMessages(const clsCompressor& compressor)
{
    const ClsSelectionMessages& messages = compressor.Messages();
    addMessages(*lvMessages_, messages.Error(), QStringLiteral("msgerror"));
    // When the compressor has errors, only the errors are listed; attention and information
    // messages appear only when there are none.
    if (messages.Error().Count() > 0)
        return;
    addMessages(*lvMessages_, messages.Attention(), QStringLiteral("msgattention"));
    addMessages(*lvMessages_, messages.Information(), QStringLiteral("msginformation"));
}

void SelectionWindowBase::fillTechnicalSheet(const std::shared_ptr<clsCompressor>& compressor)
{
    // For example, a pane height that converts to 40000 gives a maximum of 32767, while 9000 stays
    // 9000.
    picScroll_->setMinimum(0);
    // The bar's bound is a 16-bit number; a taller pane scrolls as far as that goes.
    picScroll_->setMaximum(static_cast<int>(std::min<double>(pixelsToTwips(picTecnic_->height()),
                                                             std::numeric_limits<qint16>::max())));
    // For example, serie "A" and model "B" give "A-B", the key for both the catalog form
    // parameters and the sheet.
    const QString seriesModel = compressor->Serie() + '-' + compressor->Model();
    ApplyFormParameters(QStringLiteral("catalog"), seriesModel, CatalogKey, *this);
    const QString photo = PresentationTexts::PhotoPath(*compressor);
    // Copied out of policy_ so the lambda holds its own value. The lambda also holds the shared
    // pointer, which keeps the compressor alive as long as the callback exists.
    const bool replaceVI = policy_.replaceVI;
    picTecnic_->showSheet(seriesModel, picTecnic_->property("Tag").toString(), loadPhoto(photo), photo,
                          [compressor, replaceVI](const QString& value) {
                              return PresentationTexts::MotorDescription(value, *compressor, replaceVI);
                          });
}

void SelectionWindowBase::fillPolynomials(const clsCompressor& compressor)
{
    // Brings the polynomials panel to the top of tabStripContainer's other panels.
    picPolynomials_->raise();
    for (const QStringList& cells : PolynomialClipboardText::rows(compressor))
        new QTreeWidgetItem(lvPolynomials_, cells);
    // Every coefficient whole: a cut number reads as another number.
    for (int c = 0; c < lvPolynomials_->columnCount(); ++c)
        lvPolynomials_->resizeColumnToContents(c);
}

void SelectionWindowBase::fillDimension(const clsCompressor& compressor)
{
    picDimension_->showDrawing(PresentationTexts::DimensionDrawingPath(compressor),
                               oApplication().DictionaryRead(QStringLiteral("frmselection.picdimension.unreadable")));
}

void SelectionWindowBase::fillLimits(const std::shared_ptr<clsCompressor>& compressor)
{
    // The operating point is the current txtTED value on x and txtTCD on y.
    picGraphLbl_->show();
    clsPoint point;
    point.setX(value(QStringLiteral("txtTED")));
    point.setY(value(QStringLiteral("txtTCD")));
    drawEnvelope(*limitgraph_, compressor, point, measureUnit_, temperatureUnit());
}

void SelectionWindowBase::drawEnvelope(ctlGraph& graph, const std::shared_ptr<clsCompressor>& compressor,
                                       const clsPoint& point, qint32 measureUnit, const QString& temperatureUnit)
{
    graph.setLimits(PresentationTexts::DrawLimits(compressor, measureUnit));
    graph.setPoint(point);
    setEnvelopeTitles(graph, temperatureUnit);
    graph.DrawLimit();
}

void SelectionWindowBase::setEnvelopeTitles(ctlGraph& graph, const QString& temperatureUnit) const
{
    // Each title is the dictionary text under KeyPrefix, then a space, then the temperature unit.
    const auto title = [this, &temperatureUnit](const QString& key) {
        return oApplication().DictionaryRead(KeyPrefix + key) + ' ' + temperatureUnit;
    };
    graph.setTextX(title(QStringLiteral(".limitreport.xaxis.caption")));
    graph.setTextY(title(QStringLiteral(".limitreport.yaxis.caption")));
}

QString SelectionWindowBase::temperatureUnit() const
{
    // The unit shown after txtTed, or empty when that field has no unit caption.
    const clsVariable* caption = UnitCaptions.Item(QStringLiteral("txtTed"));
    return caption ? caption->UnitMeasuretext() : QString();
}
