// SPDX-License-Identifier: GPL-3.0-or-later
#include "completioncontroller.h"

#include "app/scintillaeditbuffer.h"
#include "completion/htmldata.h"
#include "completion/pathlist.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QThreadPool>
#include <QToolTip>
#include <QTimer>

namespace {

constexpr int ListId = 27;
// Anchors are looked for in pages up to this size; a bigger page gets none (the copy and
// the scan would cost more than a keystroke may).
constexpr int AnchorPageLimit = 4 << 20;

} // namespace

CompletionController::CompletionController(ScintillaEditBuffer& editor, FileNameSource fileName, Switch enabled)
    : QObject(&editor), m_editor(editor), m_fileName(std::move(fileName)), m_enabled(std::move(enabled))
{
    m_editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, long('\n'));
    m_editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1L);
    m_editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, 2L); // as given
    m_editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, 12L);
    m_editor.SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1L);
    connect(&m_editor, &QsciScintillaBase::SCN_CHARADDED, this, &CompletionController::characterAdded);
    connect(&m_editor, &QsciScintilla::userListActivated, this, [this](int id, const QString& label) {
        if (id == ListId)
            take(label);
    });
    connect(&m_editor, &QsciScintillaBase::SCN_AUTOCSELECTIONCHANGE, this,
            [this](const char* selection, int id, int) {
                if (id == ListId)
                    describe(QString::fromUtf8(selection));
            });
    connect(&m_editor, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, [this] { hideDescription(); });
    // The list also closes without a word: when what is typed matches no entry any more, and
    // when the caret leaves the word. Its description goes with it.
    connect(&m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
        if (!m_tip.isEmpty() && !isListShown())
            hideDescription();
    });
    m_editor.installEventFilter(this);
}

bool CompletionController::isListShown() const
{
    return m_editor.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

bool CompletionController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::ControlModifier && m_enabled()) {
            showAtCaret();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CompletionController::characterAdded(int ch)
{
    if (!m_enabled() || m_editor.isReadOnly())
        return;
    if (ch != '<' && ch != '/' && ch != ' ' && ch != '=' && ch != '"' && ch != '\'' && ch != '&' && ch != '#')
        return;
    // After the other handlers of this key (an end tag completed on "</" moves the caret
    // out of the name, and then nothing is offered).
    QPointer<CompletionController> self(this);
    QTimer::singleShot(0, this, [self, ch] {
        if (!self || self->isListShown())
            return;
        const CompletionContext c = completionContextAt(self->m_editor, self->m_editor.selStart());
        const bool wanted = (ch == '<' && c.kind == CompletionContext::ElementName)
                         || (ch == '/' && c.kind == CompletionContext::EndTagName)
                         || (ch == ' ' && c.kind == CompletionContext::AttributeName)
                         || ((ch == '=' || ch == '"' || ch == '\'' || ch == '#') && c.kind == CompletionContext::AttributeValue)
                         || (ch == '&' && c.kind == CompletionContext::Entity);
        if (wanted)
            self->showAtCaret();
    });
}

bool CompletionController::showAtCaret()
{
    if (m_editor.selLength() > 0)
        return false;
    const CompletionContext c = completionContextAt(m_editor, m_editor.selStart());
    if (c.kind == CompletionContext::None)
        return false;
    if (c.kind == CompletionContext::AttributeValue) {
        const HtmlData::Attribute* a = HtmlData::instance().attribute(c.element, c.attribute);
        if (a && a->kind == HtmlData::ValueKind::Url) {
            gatherInBackground(c);
            return true;
        }
    }
    CompletionExtras extras;
    if (c.kind == CompletionContext::EndTagName) // the "<" of "</"
        extras.innermostOpen = innermostOpenElement(m_editor, c.replaceStart - 2);
    show(c, extras);
    return !m_items.empty();
}

void CompletionController::gatherInBackground(const CompletionContext& c)
{
    const int request = ++m_request;
    const QString fileName = m_fileName ? m_fileName() : QString();
    const QString folder = fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
    QString text;
    if (c.prefix.startsWith(u'#') && m_editor.length() <= AnchorPageLimit)
        text = m_editor.text();
    QPointer<CompletionController> self(this);
    QThreadPool::globalInstance()->start([self, request, c, folder, text] {
        CompletionExtras extras;
        if (c.prefix.startsWith(u'#'))
            extras.anchors = pageAnchors(text);
        else
            extras.paths = relativePathsFor(folder, c.prefix);
        QMetaObject::invokeMethod(qApp, [self, request, c, extras] {
            // Shown only if nothing was asked since and the caret is still where it was.
            if (!self || request != self->m_request)
                return;
            const CompletionContext now = completionContextAt(self->m_editor, self->m_editor.selStart());
            if (now.kind == c.kind && now.replaceStart == c.replaceStart && now.prefix == c.prefix)
                self->show(now, extras);
        });
    });
}

void CompletionController::show(const CompletionContext& c, const CompletionExtras& extras)
{
    m_context = c;
    m_items = completionItems(c, HtmlData::instance(), extras);
    if (m_items.empty())
        return;
    QStringList labels;
    for (const CompletionItem& i : m_items)
        labels << i.label;
    const QByteArray list = labels.join(u'\n').toUtf8();
    m_editor.SendScintilla(QsciScintillaBase::SCI_USERLISTSHOW, ListId, list.constData());
    describe(m_items.front().label);
}

void CompletionController::describe(const QString& label)
{
    for (const CompletionItem& i : m_items) {
        if (i.label != label)
            continue;
        QString tip = i.description;
        if (i.obsolete)
            tip += QStringLiteral(" (obsolete in current HTML)");
        if (tip.isEmpty())
            return;
        // Above the line, since the list opens below it (a call tip would close the list);
        // a tool tip is placed about 16 pixels below the point it is given.
        const long at = m_editor.positionOfOffset(m_context.replaceStart);
        const int x = int(m_editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, at));
        const int y = int(m_editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at));
        const int lineHeight = int(m_editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        QToolTip::showText(m_editor.viewport()->mapToGlobal(QPoint(x, y - 2 * lineHeight - 16)), tip,
                           m_editor.viewport());
        m_tip = tip;
        return;
    }
}

void CompletionController::hideDescription()
{
    if (!m_tip.isEmpty())
        QToolTip::hideText();
    m_tip.clear();
}

void CompletionController::take(const QString& label)
{
    hideDescription();
    for (const CompletionItem& i : m_items) {
        if (i.label != label)
            continue;
        // What is typed of the name now (more letters may have come while the list was open).
        const int caret = m_editor.selStart();
        const int start = qMin(m_context.replaceStart, caret);
        m_editor.setSelStart(start);
        m_editor.setSelLength(caret - start);
        m_editor.setSelText(i.insert);
        m_editor.setSelStart(start + int(i.insert.size()) - i.caretBack);
        emit m_editor.characterKeyTyped(); // the page changed as typing changes it
        return;
    }
}
