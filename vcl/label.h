// TLabel: one line of text. Unless Transparent, it fills its rectangle with its colour first
// (its parent's colour while ParentColor is on, as by default). With AutoSize on, as by default,
// it takes the size of its text in its font and keeps its left edge. The caption is shown as it
// is: an '&' marks no accelerator.
//
// In a stand-in face larger than the layout was made for (see DrawnInOwnFace), an auto-sized
// label grows no further than the next label on its right or its parent's edge, and no taller
// than the height it was given, and every label shrinks its text to fit, rather than cover
// its neighbours or be cut.
#pragma once

#include "control.h"

class TLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)

public:
    explicit TLabel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    // Sets the label's height, and the most it takes in a stand-in face.
    void SetHeight(int height);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleCaption() const override { return caption_; }

    // The colour the label fills itself with.
    TColor BackgroundColor() const;

protected:
    void FontChanged() override;
    void PropertiesRead() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();
    int RoomOnTheRight() const;

    QString caption_;
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool transparent_ = false;
    bool parentColor_ = true;
    int givenHeight_ = 0;
};
