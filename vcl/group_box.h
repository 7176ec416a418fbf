// TGroupBox: a captioned etched frame that holds other controls, placed in its own
// coordinates. It takes no focus itself; its children stand in the tab order.
#pragma once

#include "control.h"

class TGroupBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TGroupBox(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleCaption() const override;
    bool NamesItsContents() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
