// On X11 only (tests/vcl/with_primary_selection.sh runs it on a bare X server): the test plays
// a window manager that says it activates windows, and gives the keyboard focus itself.
#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "form.h"
#include "window_frame.h"
#include "window_testing.h"

namespace {

// Counts the X events of one kind that Qt's X11 plugin receives, before it handles them.
class TX11Events : public QAbstractNativeEventFilter {
public:
    explicit TX11Events(std::function<bool(const xcb_generic_event_t&)> counted) : counted_(std::move(counted)) {
        qApp->installNativeEventFilter(this);
    }
    ~TX11Events() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        if (counted_(*static_cast<const xcb_generic_event_t*>(message)))
            ++Count;
        return false;
    }

    int Count = 0;

private:
    std::function<bool(const xcb_generic_event_t&)> counted_;
};

// The keyboard focus arriving at this window.
bool FocusArrives(const xcb_generic_event_t& event, xcb_window_t window) {
    if ((event.response_type & 0x7f) != XCB_FOCUS_IN)
        return false;
    const auto& focus = reinterpret_cast<const xcb_focus_in_event_t&>(event);
    return focus.event == window && focus.detail != XCB_NOTIFY_DETAIL_POINTER;
}

class MissedActivationTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        x11_ = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_TRUE(x11_ != nullptr && x11_->connection() != nullptr) << "runs on X11 only";
        connection_ = x11_->connection();
        SayTheWindowManagerActivates();
        main_ = new TForm;
        main_->SetCaption("main");
        dialog_ = new TForm;
        dialog_->SetCaption("dialog");
        dialog_->SetBorderStyle(bsDialog);
        main_->show();
        GiveFocus(*main_);
        ASSERT_TRUE(WaitFor([this] { return main_->isActiveWindow(); }));
    }

    void TearDown() override {
        delete dialog_;
        delete main_;
        xcb_delete_property(connection_, Root(), Atom("_NET_SUPPORTED"));
        xcb_flush(connection_);
        ApplicationFixture::TearDown();
    }

    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    xcb_atom_t Atom(const char* name) const {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(strlen(name)), name), nullptr),
            &std::free);
        return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // Qt then asks the window manager for every activation, and this one never answers.
    void SayTheWindowManagerActivates() {
        const xcb_atom_t active = Atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t supported = Atom("_NET_SUPPORTED");
        // Qt rereads the property as it hears of the change.
        TX11Events changes([supported](const xcb_generic_event_t& event) {
            return (event.response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                   reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == supported;
        });
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, Root(), supported, XCB_ATOM_ATOM, 32, 1, &active);
        xcb_flush(connection_);
        ASSERT_TRUE(WaitFor([&] { return changes.Count > 0; }));
        QCoreApplication::processEvents();
    }

    // The window manager gives the keyboard focus to the form's window once it is mapped.
    void GiveFocus(TForm& form) {
        ASSERT_TRUE(WaitFor([&] { return form.windowHandle()->isExposed(); }));
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(form.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    QNativeInterface::QX11Application* x11_ = nullptr;
    xcb_connection_t* connection_ = nullptr;
    TForm* main_ = nullptr;
    TForm* dialog_ = nullptr;
};

// The dialog closes with the keyboard: the X server takes the focus back to the pointer's
// window, the main one, which Qt ignores, and Qt waits a moment for a focus of its own to
// come. Meanwhile it hears its own request to the window manager to activate the main window,
// and counts that active, which ends no wait; the window manager, content with the focus where
// it is, says nothing more. The wait then ends with no window active, the main window taking
// the keys.
TEST_F(MissedActivationTest, AfterTheDialogTheMainWindowThatTakesTheKeysIsActive) {
    const QPoint middle = main_->frameGeometry().center();
    xcb_warp_pointer(connection_, XCB_WINDOW_NONE, Root(), 0, 0, 0, 0, static_cast<std::int16_t>(middle.x()),
                     static_cast<std::int16_t>(middle.y()));
    QTimer::singleShot(0, dialog_, [&] {
        // Qt counts the dialog active as soon as it hears its own request for that.
        const auto dialogWindow = static_cast<xcb_window_t>(dialog_->winId());
        const TX11Events arrivals([dialogWindow](const xcb_generic_event_t& event) { return FocusArrives(event, dialogWindow); });
        GiveFocus(*dialog_);
        if (!WaitFor([&] { return arrivals.Count > 0 && dialog_->isActiveWindow(); }))
            ADD_FAILURE() << "the dialog never got the focus";
        dialog_->Close();
    });
    // Qt's wait ends with no window active, or, now and then, the X server tells of a focus
    // on the main window after all.
    bool noneActive = false;
    const auto watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, main_,
                                        [&](QWindow* window) { noneActive = noneActive || window == nullptr; });
    const auto mainWindow = static_cast<xcb_window_t>(main_->winId());
    const TX11Events mainArrivals([mainWindow](const xcb_generic_event_t& event) { return FocusArrives(event, mainWindow); });
    dialog_->ShowModal();
    EXPECT_TRUE(WaitFor([&] {
        return (noneActive || mainArrivals.Count > 0) && main_->isActiveWindow() && main_->Frame().TitleBarState().Active;
    })) << (noneActive ? "the main window is left inactive" : "the wait for a focus never ended");
    QObject::disconnect(watch);
    EXPECT_EQ(QGuiApplication::focusWindow(), main_->windowHandle());
}

}  // namespace
