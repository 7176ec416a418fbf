// TImage: a picture drawn at the control's top-left corner through its transparency, so that
// what lies below shows where the picture is transparent. With AutoSize on it takes the
// picture's size; Stretch scales it to the control, Center centres it.
//
// The picture is a pixmap, or an icon's largest image; a layout names its Qt resource or file
// (":/icons/mainicon.png").
#pragma once

#include <QIcon>
#include <QPixmap>

#include "control.h"

class TImage : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)

public:
    explicit TImage(QWidget* parent);

    QPixmap Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    void SetPicture(const QIcon& icon);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToPicture();
    QRect PictureRect() const;

    QPixmap picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool center_ = false;
};
