// The About dialog at twice the density: its picture a 2 x 2 block for each of its pixels, and
// its frames and rules two device pixels wide.
#include <QIcon>
#include <QTimer>

#include "scale_fixture.h"

namespace {

class AboutScaleTest : public ScaleTest {
protected:
    // Both pictures of the dialog, taken while it is up.
    void GrabTheDialog() {
        QTimer::singleShot(0, Fapropos, [this] {
            device_ = DeviceImage(*Fapropos);
            layout_ = LayoutImage(*Fapropos);
            Fapropos->Close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, Fapropos, [] { Fapropos->Close(); });
        guard.start(5000);
        Fapropos->ShowModal();
        ASSERT_FALSE(device_.isNull());
    }

    QImage device_;
    QImage layout_;
};

// Where the picture is transparent the dialog's colour shows.
TEST_F(AboutScaleTest, ThePictureIsABlockOfOneColourForEachOfItsPixels) {
    GrabTheDialog();
    const QImage picture = QIcon(":/pelmira/mainicon.png").pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    const QRect image = InWindow(*Fapropos->Image1);
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(BlockMismatches(device_, layout_, image), "");
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb source = picture.pixel(x, y);
            const QRgb expected = qAlpha(source) == 255 ? source : Rgb(clBtnFace);
            const QPoint block = (image.topLeft() + QPoint(x, y)) * kScale;
            for (const QPoint& offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                EXPECT_EQ(device_.pixel(block + offset), expected) << x << ", " << y;
        }
    }
}

// The dialog's face is a bitmap face: its text keeps the pixels it has on an ordinary screen.
// The date's Arial is scalable and drawn at the device's pixels, without antialiasing.
TEST_F(AboutScaleTest, TheLabelsAreTheirUsualTextInBlocks) {
    GrabTheDialog();
    for (TLabel* label : Fapropos->findChildren<TLabel*>()) {
        if (label == Fapropos->Label12)
            continue;
        EXPECT_EQ(BlockMismatches(device_, layout_, InWindow(*label)), "") << label->objectName().toStdString();
    }
    EXPECT_EQ(BlockMismatches(device_, layout_, InWindow(*Fapropos->Button1)), "");
    EXPECT_EQ(ColoursIn(device_, Scaled(InWindow(*Fapropos->Label12))), (std::set<QRgb>{Rgb(clWindowText), Rgb(clBtnFace)}));
}

TEST_F(AboutScaleTest, TheFramesAndRulesAreBlocksOfTheirColours) {
    GrabTheDialog();
    for (TBevel* bevel : {Fapropos->Bevel1, Fapropos->Bevel2, Fapropos->Bevel3, Fapropos->Bevel4}) {
        const QRect frame = InWindow(*bevel);
        for (const QRect& side : {QRect(frame.left(), frame.top(), frame.width(), 1), QRect(frame.left(), frame.top(), 1, frame.height()),
                                  QRect(frame.right(), frame.top(), 1, frame.height()),
                                  QRect(frame.left(), frame.bottom(), frame.width(), 1)})
            EXPECT_EQ(BlockMismatches(device_, layout_, side), "") << bevel->objectName().toStdString();
    }
    const QPoint ruleTop = Fapropos->Bevel1->mapTo(Fapropos, QPoint(100, 0)) * kScale;
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(device_.pixel(ruleTop.x(), ruleTop.y() + y), Rgb(clBtnShadow)) << y;
    for (int y = 4; y < 6; ++y)
        EXPECT_EQ(device_.pixel(ruleTop.x(), ruleTop.y() + y), Rgb(clBtnHighlight)) << y;
}

}  // namespace
