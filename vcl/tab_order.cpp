/*
 * Finds the keyboard's tab stops under a widget and steps between them. Each parent's visible,
 * non-window TWinControl children are ordered by TabOrder, and the enabled ones with TabStop are
 * collected depth-first, each before its own children. NextTabStop finds current's stop in that
 * list and moves one place, wrapping around; the list is built afresh on every call.
 */
#include "tab_order.h"

#include <QWidget>

#include <algorithm>
#include <climits>

#include "control.h"

namespace {

// Controls without a tab order of their own follow the numbered ones, in creation order.
int SortKey(const TWinControl* control) {
    return control->TabOrder() < 0 ? INT_MAX : control->TabOrder();
}

std::vector<TWinControl*> ChildrenInTabOrder(const QWidget* parent) {
    std::vector<TWinControl*> children;
    for (QObject* child : parent->children())
        if (auto* control = qobject_cast<TWinControl*>(child))
            if (!control->isWindow() && control->isVisibleTo(parent))
                children.push_back(control);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return SortKey(a) < SortKey(b); });
    return children;
}

void CollectTabStops(const QWidget* parent, std::vector<TWinControl*>& stops) {
    for (TWinControl* control : ChildrenInTabOrder(parent)) {
        if (control->TabStop() && control->isEnabled())
            stops.push_back(control);
        // Recursing whether or not the control is a stop lets a container without TabStop still
        // lead to its children.
        CollectTabStops(control, stops);
    }
}

}  // namespace

std::vector<TWinControl*> TabStops(const QWidget* root) {
    std::vector<TWinControl*> stops;
    CollectTabStops(root, stops);
    return stops;
}

TWinControl* NextTabStop(const QWidget* root, const QWidget* current, bool forward) {
    const std::vector<TWinControl*> stops = TabStops(root);
    if (stops.empty())
        return nullptr;
    const auto at = std::find_if(stops.begin(), stops.end(), [current](const TWinControl* stop) {
        return current != nullptr && (stop == current || stop->isAncestorOf(current));
    });
    if (at == stops.end())
        return forward ? stops.front() : stops.back();
    const auto index = static_cast<std::size_t>(at - stops.begin());
    const std::size_t count = stops.size();
    // With 3 stops and current at index 0, backward gives (0+3-1)%3 = 2, the last stop; adding
    // count keeps the unsigned index from going below zero.
    return stops[forward ? (index + 1) % count : (index + count - 1) % count];
}
