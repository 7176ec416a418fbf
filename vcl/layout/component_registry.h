// The classes a form layout may name, by their class name ("TShape"), each with the factory
// that creates one: the layer's own components, and any class registered besides. A visual class (a QWidget) is created inside its parent widget; any other
// class is created with the form as its owner.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

using TComponentFactory = std::function<QObject*(QObject* owner, QWidget* parent)>;

struct TComponentClass {
    const QMetaObject* MetaObject = nullptr;
    TComponentFactory Create;

    bool IsVisual() const { return MetaObject->inherits(&QWidget::staticMetaObject); }
};

// Registers or replaces the class known under className.
void RegisterComponentClass(const QString& className, const QMetaObject& metaObject,
                            TComponentFactory factory);

// Null when no class of that name is registered.
const TComponentClass* FindComponentClass(const QString& className);

// For the usual constructors: T(QWidget* parent) for a visual class, T(QObject* owner) for
// another one. A class with another constructor registers its own factory above.
template <class T>
void RegisterComponentClass(const QString& className) {
    static_assert(std::is_base_of_v<QObject, T>);
    RegisterComponentClass(className, T::staticMetaObject, [](QObject* owner, QWidget* parent) -> QObject* {
        if constexpr (std::is_base_of_v<QWidget, T>)
            return new T(parent);
        else
            return new T(owner);
    });
}
