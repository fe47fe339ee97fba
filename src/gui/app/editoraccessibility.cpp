// SPDX-License-Identifier: GPL-3.0-or-later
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

constexpr char OwnNotices[] = "tagloomOwnNotices";

// Whether an assistive technology listens, as last told (QAccessible::isActive() at first).
bool& listening()
{
    static bool active = QAccessible::isActive();
    return active;
}

// The control's own accessibility code reads only the notices of inserted and deleted text;
// the ones sent before an edit tell where it happens and cost nothing.
void applyNotices(QsciScintillaBase* editor, bool active)
{
    const long own = editor->property(OwnNotices).toInt();
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, active ? long(QsciScintillaBase::SC_MODEVENTMASKALL) : own);
}

// Asked before the control's own factory, since the class name is looked up from the most
// derived class upwards. Returning nothing hands the control to its own interface.
QAccessibleInterface* standInFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(ClassName) || !object || !object->isWidgetType() || listening())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

class Observer : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        listening() = active;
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
    std::erase_if(editors(), [](const auto& p) { return p.isNull(); });
    editors().emplace_back(editor);
    applyNotices(editor, listening());
}

void setOwnNotices(QWidget* widget, int mask)
{
    auto* editor = qobject_cast<QsciScintillaBase*>(widget);
    if (!editor)
        return;
    editor->setProperty(OwnNotices, mask & ~int(QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT));
    applyNotices(editor, listening());
}

bool noticesEnabled(const QWidget* widget)
{
    auto* editor = qobject_cast<const QsciScintillaBase*>(widget);
    const long textNotices = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
    return editor && (editor->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK) & textNotices) != 0;
}

} // namespace EditorAccessibility
