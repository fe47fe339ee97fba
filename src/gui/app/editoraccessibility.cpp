#include "editoraccessibility.h"

#include <Qsci/qsciscintillabase.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

constexpr char ClassName[] = "ScintillaEditBuffer";

std::vector<QPointer<QsciScintillaBase>>& editors()
{
    static std::vector<QPointer<QsciScintillaBase>> list;
    return list;
}

void applyNotices(QsciScintillaBase* editor, bool active)
{
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                          active ? long(QsciScintillaBase::SC_MODEVENTMASKALL) : 0L);
}

// Asked before the control's own factory, since the class name is looked up from the most
// derived class upwards. Returning nothing hands the control to its own interface.
QAccessibleInterface* standInFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(ClassName) || !object || !object->isWidgetType() || QAccessible::isActive())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

class Observer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        auto& list = editors();
        std::erase_if(list, [](const auto& p) { return p.isNull(); });
        for (const auto& editor : list) {
            applyNotices(editor, active);
            // The stand-in cached for the control gives way to the control's own interface.
            if (active)
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(editor))
                    if (!iface->interface_cast(QAccessible::TextInterface))
                        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
};

} // namespace

namespace EditorAccessibility {

void attach(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(standInFactory);
        static Observer observer;
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    Q_UNUSED(installed);
    auto* editor = qobject_cast<QsciScintillaBase*>(widget);
    if (!editor)
        return;
    Q_ASSERT(editor->inherits(ClassName));
    editors().emplace_back(editor);
    applyNotices(editor, QAccessible::isActive());
}

bool noticesEnabled(const QWidget* widget)
{
    auto* editor = qobject_cast<const QsciScintillaBase*>(widget);
    return editor && editor->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK) != 0;
}

} // namespace EditorAccessibility
