#pragma once

#include "controls/ControlBase.h"

#include <QHash>
#include <QVariant>

class QListWidget;
class QListWidgetItem;

// The drop-down list of the list fields: filled from a key/text list, it lets the user
// pick one entry or tick several (with an exclusive "All" entry), reports the choice
// with KeysSelect and asks to be closed with OutFocus.
class ctlCombo : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant RowHeight READ RowHeight)
    Q_PROPERTY(QVariant ListCount READ ListCount)

public:
    explicit ctlCombo(const QString& name, QWidget* parent = nullptr);

    void Populate(const QString& vList, const QString& vKeys = QString(), bool vMultiselect = false,
                  bool vCheckBoxes = false);
    QVariant RowHeight() const; // 16-bit 0 when empty, else the first row's height in twips
    QVariant ListCount() const;

    QListWidget* list() const { return lv_; }
    QWidget* grip() const { return picresize_; }

signals:
    void KeysSelect(QString& Keys, QString& Descriptions);
    void OutFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CollectSelection();
    void commit();
    void commitAndClose();
    void onItemClicked();
    void onTickChanged(QListWidgetItem* item);
    void onDoubleClick();
    void setTick(QListWidgetItem* item, bool ticked);
    bool handleKeyRelease(const QKeyEvent& event);
    void dragGrip(const QMouseEvent& event);
    void paintGrip();

    QListWidget* lv_;
    QWidget* picresize_;
    QHash<QString, QListWidgetItem*> items_;
    QString selectedKeys_;
    QString selectedDescriptions_;
    QPointF dragStart_;
    bool multiSelectMode_ = false;
    bool checkBoxMode_ = false;
    bool escapePressed_ = false;
    bool committing_ = false;
    bool ownChange_ = false;
    bool swallowReleaseAfterDoubleClick_ = false;
};
