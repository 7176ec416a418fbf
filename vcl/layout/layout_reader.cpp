/*
 * Applies a parsed layout to an existing form object. TLayoutBuilder checks the top class against
 * the form, applies the form's own property lines, then walks the nested objects depth first. For
 * each object it finds the registered class and the form's pointer property of the same name, and
 * creates the component with the form as owner and, when it is visual, the enclosing client area
 * as parent. It writes the component into that property, then applies the object's lines and
 * builds its children. Each property line either connects an On signal to a form slot or is
 * converted and written, following dotted paths through pointer properties.
 */
#include "layout_reader.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QWidget>

#include <vector>

#include "component_registry.h"
#include "control.h"
#include "picture_file.h"

namespace {

const QString kEventPrefix = QStringLiteral("On");
const QString kFontProperty = QStringLiteral("Font");
const char* const kParentFontProperty = "ParentFont";

QString Quoted(const QString& name) {
    return u'\'' + name + u'\'';
}

// The widget that visual components inside object go into: its ClientArea() when it has one.
QWidget* ClientAreaOf(QObject* object) {
    QWidget* area = nullptr;
    // ClientArea is called only when declared with no arguments. A null result, or no such method,
    // falls back to the object itself when it is a widget, and to null otherwise, which
    // CreateComponent reports.
    if (object->metaObject()->indexOfMethod("ClientArea()") >= 0)
        QMetaObject::invokeMethod(object, "ClientArea", Qt::DirectConnection, Q_RETURN_ARG(QWidget*, area));
    return area ? area : qobject_cast<QWidget*>(object);
}

// A value of an enum or flags type from its integer.
QVariant EnumVariant(QMetaType type, qint64 value) {
    // The integer is narrowed to the enum type's storage size and passed through a local of that
    // width, so QVariant reads exactly sizeOf bytes. Any size other than 8, 4 or 2 is treated as
    // one byte.
    const qint32 value32 = static_cast<qint32>(value);
    const qint16 value16 = static_cast<qint16>(value);
    const qint8 value8 = static_cast<qint8>(value);
    switch (type.sizeOf()) {
    case 8: return QVariant(type, &value);
    case 4: return QVariant(type, &value32);
    case 2: return QVariant(type, &value16);
    default: return QVariant(type, &value8);
    }
}

// These three types are loaded from a file name by Picture; others go through QVariant conversion.
bool IsPicture(QMetaType type) {
    return type == QMetaType::fromType<QIcon>() || type == QMetaType::fromType<QPixmap>() ||
           type == QMetaType::fromType<QImage>();
}

class TLayoutBuilder {
public:
    TLayoutBuilder(QObject* form, QString fileName) : form_(form), fileName_(std::move(fileName)) {}

    void Build(const TLayoutObject& top) {
        const QString formClass = QString::fromLatin1(form_->metaObject()->className());
        // Compared with the name of the form's most-derived class, so a layout naming a base class
        // does not fit a derived form.
        if (top.ClassName != formClass)
            Fail(top.Line, QStringLiteral("layout class %1 is not the form's class %2")
                               .arg(Quoted(top.ClassName), Quoted(formClass)));
        // The form's own properties are applied before any component is created and written into
        // its field.
        form_->setObjectName(top.Name);
        ApplyProperties(form_, top);
        BuildChildren(form_, top);
        // EndReading runs once per control, in creation order, after every property in the layout
        // has been set.
        for (TControl* control : beingRead_)
            control->EndReading();
    }

private:
    void BuildChildren(QObject* enclosing, const TLayoutObject& object) {
        // Depth first: a child is created and its properties are set before any of its own
        // children are created inside it.
        for (const TLayoutObject& child : object.Children) {
            QObject* const component = CreateComponent(enclosing, child);
            ApplyProperties(component, child);
            BuildChildren(component, child);
        }
    }

    QObject* CreateComponent(QObject* enclosing, const TLayoutObject& object) {
        const TComponentClass* const componentClass = FindComponentClass(object.ClassName);
        if (!componentClass)
            Fail(object.Line, QStringLiteral("unknown class %1").arg(Quoted(object.ClassName)));
        // The field is checked before Create is called, so an unknown or mismatched field throws
        // before any component is made.
        const QMetaProperty field = FieldFor(object, *componentClass);
        QWidget* parent = nullptr;
        if (componentClass->IsVisual()) {
            // A nested visual component goes into its enclosing object's client area. A non-visual
            // enclosing object without ClientArea yields null and fails.
            parent = ClientAreaOf(enclosing);
            if (!parent)
                Fail(object.Line, QStringLiteral("visual component %1 inside non-visual %2")
                                      .arg(Quoted(object.Name), Quoted(enclosing->objectName())));
        }
        // The owner is always the form, even for a component nested several levels down; only the
        // widget parent follows the nesting.
        QObject* const component = componentClass->Create(form_, parent);
        if (auto* control = qobject_cast<TControl*>(component)) {
            // BeginReading comes right after creation, before the name and any property line are
            // set.
            control->BeginReading();
            beingRead_.push_back(control);
        }
        component->setObjectName(object.Name);
        field.write(form_, QVariant::fromValue(component));
        return component;
    }

    QMetaProperty FieldFor(const TLayoutObject& object, const TComponentClass& componentClass) const {
        const QMetaObject* const formMeta = form_->metaObject();
        const int index = formMeta->indexOfProperty(object.Name.toLatin1().constData());
        const QMetaProperty field = index >= 0 ? formMeta->property(index) : QMetaProperty();
        const QMetaType type = field.metaType();
        // Example: object Shape1: TShape needs a writable form property Shape1 whose type is
        // TShape* or a pointer to a class TShape inherits. A property of that name holding no
        // QObject pointer fails as an unknown field.
        if (index < 0 || !field.isWritable() || !(type.flags() & QMetaType::PointerToQObject))
            Fail(object.Line, QStringLiteral("unknown field %1").arg(Quoted(object.Name)));
        if (!componentClass.MetaObject->inherits(type.metaObject()))
            Fail(object.Line, QStringLiteral("field %1 cannot hold a %2")
                                  .arg(Quoted(object.Name), Quoted(object.ClassName)));
        return field;
    }

    void ApplyProperties(QObject* target, const TLayoutObject& object) {
        for (const TLayoutProperty& property : object.Properties) {
            // Any name beginning with On whose value is an identifier is bound as an event. The
            // same name with a string, number or set value is written as an ordinary property.
            if (property.Name.startsWith(kEventPrefix) && property.Value.Kind == TLayoutValueKind::Identifier)
                BindEvent(target, property);
            else
                SetProperty(target, property);
        }
    }

    void BindEvent(QObject* sender, const TLayoutProperty& property) {
        // Events have one fixed shape: OnClick becomes the signal OnClick(QObject*) on the sender,
        // and the handler BproposClick becomes the slot BproposClick(QObject*) on the form.
        const QByteArray signal = QMetaObject::normalizedSignature(qPrintable(property.Name + QStringLiteral("(QObject*)")));
        const int signalIndex = sender->metaObject()->indexOfSignal(signal.constData());
        if (signalIndex < 0)
            Fail(property.Line, QStringLiteral("unknown event %1").arg(Quoted(property.Name)));
        const QString& handler = property.Value.Text;
        const QByteArray slot = QMetaObject::normalizedSignature(qPrintable(handler + QStringLiteral("(QObject*)")));
        const int slotIndex = form_->metaObject()->indexOfSlot(slot.constData());
        // The handler must be a public slot; a protected or private slot, or an invokable method
        // that is no slot, is reported as unknown.
        if (slotIndex < 0 || form_->metaObject()->method(slotIndex).access() != QMetaMethod::Public)
            Fail(property.Line, QStringLiteral("unknown handler %1").arg(Quoted(handler)));
        // Direct: the handler runs inside the signal's emission. Each binding adds its own
        // connection.
        QMetaObject::connect(sender, signalIndex, form_, slotIndex, Qt::DirectConnection);
    }

    void SetProperty(QObject* target, const TLayoutProperty& property) {
        // Example: Font.Height = -11 passes Font to SubObject, then writes Height on the object it
        // returns; a plain name skips the loop.
        const QStringList path = property.Name.split(u'.');
        for (qsizetype step = 0; step + 1 < path.size(); ++step)
            target = SubObject(target, path[step], property.Line);
        const QMetaObject* const meta = target->metaObject();
        const int index = meta->indexOfProperty(path.last().toLatin1().constData());
        // Only the last segment is looked up, on the object the path reached, and a read-only
        // property counts as unknown.
        if (index < 0 || !meta->property(index).isWritable())
            Fail(property.Line, QStringLiteral("unknown property %1").arg(Quoted(property.Name)));
        const QMetaProperty metaProperty = meta->property(index);
        // Conversion problems throw inside Converted; a write the property refuses is reported as
        // a bad value here.
        if (!metaProperty.write(target, Converted(metaProperty, property)))
            Fail(property.Line, BadValue(property));
    }

    QObject* SubObject(QObject* owner, const QString& name, int line) const {
        const QMetaObject* const meta = owner->metaObject();
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        // Only a pointer property holding a non-null object counts; a value property of that name,
        // or a null pointer, fails as an unknown sub-object.
        QObject* const subObject = index >= 0 && (meta->property(index).metaType().flags() & QMetaType::PointerToQObject)
                                       ? meta->property(index).read(owner).value<QObject*>()
                                       : nullptr;
        if (!subObject)
            Fail(line, QStringLiteral("unknown sub-object %1").arg(Quoted(name)));
        // ParentFont is turned off as soon as a path passes through Font, before the final write
        // is tried.
        if (name == kFontProperty && meta->indexOfProperty(kParentFontProperty) >= 0)
            owner->setProperty(kParentFontProperty, false);
        return subObject;
    }

    QVariant Converted(const QMetaProperty& metaProperty, const TLayoutProperty& property) const {
        const TLayoutValue& value = property.Value;
        const QMetaType type = metaProperty.metaType();
        // Enums and flags are handled first, then bool, then pictures named by a string;
        // everything else goes through QVariant conversion.
        if (metaProperty.isEnumType())
            return EnumVariant(type, EnumValue(metaProperty, property));
        if (type == QMetaType::fromType<bool>())
            return BoolValue(property);
        if (IsPicture(type) && value.Kind == TLayoutValueKind::String)
            return Picture(type, property);
        const bool isText = type == QMetaType::fromType<QString>();
        // Only an integer may go into a non-text property, and only a string into a QString
        // property. Any other pairing leaves converted invalid, so convert fails. Example: Left =
        // 200 converts the qint64 200 to int, while Caption = 5 and Left = '5' fail as bad values.
        QVariant converted;
        if (value.Kind == TLayoutValueKind::Integer && !isText)
            converted = QVariant(value.Integer);
        else if (value.Kind == TLayoutValueKind::String && isText)
            converted = QVariant(value.Text);
        if (!converted.convert(type))
            Fail(property.Line, BadValue(property));
        return converted;
    }

    qint64 EnumValue(const QMetaProperty& metaProperty, const TLayoutProperty& property) const {
        const TLayoutValue& value = property.Value;
        const bool isFlag = metaProperty.isFlagType();
        // A flags property needs a set and a plain enum an identifier; a set for an enum, or an
        // identifier for flags, fails as a bad value.
        const TLayoutValueKind expected = isFlag ? TLayoutValueKind::Set : TLayoutValueKind::Identifier;
        if (value.Kind != expected)
            Fail(property.Line, BadValue(property));
        const QStringList texts = isFlag ? value.Items : QStringList{value.Text};
        const QMetaEnum enumerator = metaProperty.enumerator();
        qint64 combined = 0;
        for (const QString& text : texts) {
            bool known = false;
            // keyToValue returns int; going through quint32 keeps a negative value such as -1 from
            // filling the upper 32 bits of the qint64. Example: keys worth 1 and 2 give 3, and
            // "[]" gives 0.
            combined |= static_cast<quint32>(enumerator.keyToValue(text.toLatin1().constData(), &known));
            if (!known)
                Fail(property.Line, QStringLiteral("unknown enum text %1").arg(Quoted(text)));
        }
        return combined;
    }

    bool BoolValue(const TLayoutProperty& property) const {
        const TLayoutValue& value = property.Value;
        // Only the exact identifiers True and False are accepted; true, 1 and 'True' all fail.
        if (value.Kind != TLayoutValueKind::Identifier || (value.Text != u"True" && value.Text != u"False"))
            Fail(property.Line, BadValue(property));
        return value.Text == u"True";
    }

    // The picture read once: an icon takes every image of the file, the others its first.
    QVariant Picture(QMetaType type, const TLayoutProperty& property) const {
        const QString& path = property.Value.Text;
        if (type == QMetaType::fromType<QIcon>()) {
            const QIcon icon = ReadIconFile(path);
            // An icon counts as found when it has at least one size; an image or pixmap counts as
            // found when the image read is not null.
            Found(!icon.availableSizes().isEmpty(), property);
            return icon;
        }
        const QImage image = ReadImageFile(path);
        Found(!image.isNull(), property);
        // The pixmap is made from the image already read, not loaded again.
        if (type == QMetaType::fromType<QPixmap>())
            return QPixmap::fromImage(image);
        return image;
    }

    void Found(bool found, const TLayoutProperty& property) const {
        if (!found)
            Fail(property.Line, QStringLiteral("picture not found %1").arg(Quoted(property.Value.Text)));
    }

    static QString BadValue(const TLayoutProperty& property) {
        return QStringLiteral("bad value %1 for %2").arg(Quoted(property.Value.Source), Quoted(property.Name));
    }

    [[noreturn]] void Fail(int line, const QString& what) const { throw TLayoutError(fileName_, line, what); }

    // Borrowed: the builder adds components and connections to the form, but never deletes it.
    QObject* form_;
    QString fileName_;
    // The controls created so far, in order, whose properties are still being read.
    std::vector<TControl*> beingRead_;
};

}  // namespace

void ReadLayout(QObject* form, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TLayoutError(path, 0, QStringLiteral("cannot read the layout"));
    ReadLayoutText(form, QString::fromUtf8(file.readAll()), path);
}

void ReadLayoutText(QObject* form, const QString& text, const QString& fileName) {
    // Parsing finishes before building starts, so a syntax error anywhere throws before the form
    // is changed.
    TLayoutBuilder(form, fileName).Build(ParseLayout(text, fileName));
}
