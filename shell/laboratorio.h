#pragma once

#include <QWidget>

#include <memory>

class ctlGraph;
class clsLimit;
class clsLimits;
class QLineEdit;
class QPushButton;

// The graph test bench: limits built point by point or from a typed point list, drawn
// by an envelope graph. A developer's tool; nothing in the program opens it.
class laboratorio final : public QWidget
{
    Q_OBJECT

public:
    explicit laboratorio(QWidget* parent = nullptr);
    ~laboratorio() override;

    ctlGraph* ctlGraph1() const { return ctlGraph1_; }
    QLineEdit* field(const QString& name) const;
    QPushButton* button(const QString& name) const;
    clsLimits& limits();
    clsLimit& currentLimit();

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

private:
    void joinCurrentLimit();
    void listPoints();

    ctlGraph* ctlGraph1_;
    std::shared_ptr<clsLimits> limits_;
    std::shared_ptr<clsLimit> current_;
    // A new limit joins the collection with its first points: the collection takes no
    // limit without points.
    bool currentWaitsToJoin_ = false;
};
