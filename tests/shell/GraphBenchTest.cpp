/*
 * Exercises the laboratorio bench form by calling its buttons' click handlers as methods and
 * finding its fields and buttons by object name. A limit is made first, by Command4 from the
 * colour in Text3. After that, points are added one at a time by Command3 from txtx and txty, or
 * replaced from the text in Text2 by Command5. Numbers are read with the user's decimal separator,
 * which Separator fixes for the length of a scope.
 */
#include "controls/ctlGraph.h"
#include "core/UserLocale.h"
#include "model/clsLimits.h"
#include "shell/laboratorio.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Overrides the decimal separator while it lives and clears the override when destroyed, so one
// case's separator cannot leak into the next case or test.
class Separator
{
public:
    explicit Separator(QChar separator) { overrideUserDecimalSeparator(separator); }
    ~Separator() { overrideUserDecimalSeparator(std::nullopt); }
};

// Copies the current limit's points into QPointF values so a whole point list can be compared in
// one EXPECT_EQ.
QList<QPointF> pointsOf(laboratorio& bench)
{
    QList<QPointF> points;
    for (const clsPoint* point : bench.currentLimit().Points())
        points.append({point->x(), point->Y()});
    return points;
}

TEST(GraphBenchTest, DesignOfTheForm)
{
    laboratorio bench;
    EXPECT_EQ(bench.windowTitle(), "Form1");
    EXPECT_EQ(bench.button("Command4")->text(), "Nuovo Limite");
    EXPECT_EQ(bench.button("Command6")->text(), "Erase Limite");
    EXPECT_EQ(bench.field("Text3")->text(), "Text3");
    EXPECT_TRUE(bench.ctlGraph1()->AxisVisible());
    EXPECT_EQ(bench.ctlGraph1()->AxisColor(), 0x80FFFFu);
    EXPECT_EQ(bench.ctlGraph1()->GridGap(), 5);
    EXPECT_EQ(bench.ctlGraph1()->GridColor(), 0x80FF80u);
}

TEST(GraphBenchTest, PointListReadsTheEnvelopeText)
{
    Separator comma(',');
    const struct {
        const char* text;
        bool changes;
        QList<QPointF> points;
    } cases[] = {
        {"(-10,30);(12.5,60)", true, {{-10, 30}, {12.5, 60}}},
        {"(1,2);(3,x)", false, {}},
        {"(1,2);", false, {}},
        {"", true, {}},
    };
    // Each case starts from a new bench whose limit already holds (7,8). Text with a bad number or
    // a trailing ";" leaves that point in place, while empty text clears the list.
    for (const auto& c : cases) {
        laboratorio bench;
        bench.currentLimit().Points().add(7, 8);
        bench.field("Text2")->setText(c.text);
        bench.Command5_Click();
        EXPECT_EQ(pointsOf(bench), c.changes ? c.points : QList<QPointF>({{7, 8}})) << c.text;
    }
}

TEST(GraphBenchTest, PointsNeedALimitAndNumbers)
{
    laboratorio bench;
    bench.field("txtx")->setText("1");
    bench.field("txty")->setText("2");
    // Without a limit, nothing is added and the input fields and the Text1 listing are left
    // exactly as they were.
    bench.Command3_Click(); // no limit yet
    EXPECT_EQ(bench.limits().Count(), 0);
    EXPECT_EQ(bench.field("txtx")->text(), "1");
    EXPECT_EQ(bench.field("Text1")->text(), "Text1");

    bench.Command4_Click(); // "Text3" is no colour
    bench.Command3_Click();
    EXPECT_EQ(bench.limits().Count(), 0);

    const struct {
        QChar separator;
        const char* x;
        const char* y;
        const char* listed;
    } cases[] = {{'.', "1.5", "-2", "(1.5;-2)"}, {',', "1,5", "-2", "(1,5;-2)"}};
    for (const auto& c : cases) {
        Separator separator(c.separator);
        laboratorio fresh;
        fresh.field("Text3")->setText("255");
        fresh.Command4_Click();
        EXPECT_EQ(fresh.currentLimit().Color(), 255);
        fresh.field("txtx")->setText(c.x);
        fresh.field("txty")->setText("oops");
        fresh.Command3_Click(); // a bad number adds nothing
        EXPECT_EQ(fresh.currentLimit().Points().Count(), 0);
        fresh.field("txty")->setText(c.y);
        fresh.Command3_Click();
        EXPECT_EQ(fresh.limits().Count(), 1);
        EXPECT_EQ(fresh.field("Text1")->text(), c.listed);
        // After a point is added, the x field is emptied, ready for the next point.
        EXPECT_EQ(fresh.field("txtx")->text(), "");
    }
}

TEST(GraphBenchTest, ANewLimitIsDrawnAtTheNextDrawLimit)
{
    laboratorio bench;
    bench.show();
    bench.Command1_Click();
    auto render = [&bench] { return bench.ctlGraph1()->grab().toImage(); };
    const QImage before = render();
    bench.field("Text3")->setText("255");
    bench.Command4_Click();
    // Making a limit alone does not change the drawing; the image changes only once Command5 gives
    // the limit its points.
    EXPECT_EQ(render(), before);
    bench.field("Text2")->setText("(-20,-20);(-20,20);(20,20);(20,-20);(-20,-20)");
    bench.Command5_Click();
    EXPECT_NE(render(), before);
    bench.Command6_Click();
    EXPECT_EQ(bench.currentLimit().Points().Count(), 0);
}

} // namespace
