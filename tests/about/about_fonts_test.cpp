// The dialog stays legible in whatever face draws it: each label lies inside the dialog,
// covers no other label and shows all of its text in its own rectangle. CTest runs
// this once more with only the faces of a minimal system (tests/fonts/with_dejavu_only.sh),
// where PELMIRA_EXPECT_STAND_IN_FACE is set and the dialog's face must be a stand-in.
#include <QList>

#include "about_fixture.h"
#include "label.h"
#include "text_drawing.h"

namespace {

TEST_F(AboutTest, LabelsCoverNoOtherAndShowAllOfTheirText) {
    if (qEnvironmentVariableIsSet("PELMIRA_EXPECT_STAND_IN_FACE")) {
        ASSERT_FALSE(DrawnInOwnFace(*Fapropos->Font())) << "the dialog is drawn in its own face";
    }
    QList<TLabel*> labels;
    QRect client;
    ShowAboutWhile([&] {
        client = QRect(QPoint(0, 0), Fapropos->ClientArea()->size());
        labels = Fapropos->ClientArea()->findChildren<TLabel*>();
        for (TLabel* label : labels) {
            const std::string name = label->objectName().toStdString();
            EXPECT_TRUE(client.contains(label->geometry())) << name;
            const QSize shown = ShrunkTextExtent(label->Caption(), *label->Font(), label->size());
            EXPECT_LE(shown.width(), label->width()) << name;
            EXPECT_LE(shown.height(), label->height()) << name;
            EXPECT_GE(shown.height(), 8) << name << ": shrunk beyond reading";
            for (const TLabel* other : labels) {
                if (other != label) {
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << name << " covers " << other->objectName().toStdString();
                }
            }
        }
        Fapropos->Close();
    });
    EXPECT_EQ(labels.size(), 12);
}

}  // namespace
