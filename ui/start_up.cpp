#include "start_up.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "application.h"
#include "picture_file.h"
#include "qt_translations.h"
#include "screen_depth.h"
#include "session_bus.h"
#include "unit1.h"
#include "unit2.h"
#include "window_system.h"

namespace {

// The program speaks French whatever the locale, in the texts Qt shows for it too, such as the
// fields' context menu: Qt's own French translations. Its locale, which assistive technology
// reads to choose a voice, is French too.
void SpeakQtInFrench() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(Application);
    if (translator->load(QStringLiteral("qtbase_fr"), QtTranslationsFolder()))
        QCoreApplication::installTranslator(translator);
}

}  // namespace

void StartUp() {
    Application->Initialize();
    SpeakQtInFrench();
    Application->SetTitle(QStringLiteral("pelmira"));
    Application->SetIcon(ReadIconFile(QStringLiteral(":/pelmira/mainicon.png")));
    // Form1 is created first, and so becomes the main form.
    Application->CreateForm(Form1);
    Application->CreateForm(Fapropos);
}

int RunProgram(const std::function<void()>& beforeLoop) {
    ChooseWindowSystem();
    UseOnlyARunningSessionBus();
    TApplication application("pelmira");
    if (!ScreenShowsWindows())
        return 1;
    StartUp();
    if (beforeLoop)
        beforeLoop();
    Application->Run();
    return 0;
}
