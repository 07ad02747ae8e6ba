#pragma once

#include <QWidget>

// The layout of an export dialog, without behaviour: a header band, a frame with the
// list and the format and destination fields, and two buttons. Nothing opens it.
class frmExport final : public QWidget
{
    Q_OBJECT

public:
    explicit frmExport(QWidget* parent = nullptr);
};
