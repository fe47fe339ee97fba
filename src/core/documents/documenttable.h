// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document.h"

#include <QObject>
#include <memory>
#include <vector>

class DocumentWindow;

// The open pages, one Document per cell. A cell is empty until a window opens there and again
// once it closes; cells are never renumbered, since a window's Tag names its cell. Whoever
// keeps something per page listens to opened and closed instead of scanning the cells.
class DocumentTable : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxCells = 1000;

    DocumentTable();
    ~DocumentTable() override;

    int cellCount() const { return int(m_cells.size()); }
    // The document of a cell; null for an empty cell or one outside the table.
    Document* at(int index) const;
    Document* of(const DocumentWindow* window) const;
    // The open document with this id; null once it has closed.
    Document* withId(quint64 id) const;
    // Every open document, by cell.
    std::vector<Document*> documents() const;

    // Makes the table at least count cells long (at most MaxCells).
    void reserveCells(int count);
    // Adds one empty cell at the end, or drops the last one when it is empty.
    void appendCell();
    void dropLastCell();

    // A cell's modified flag. It outlives the cell's window: the flag a closed window left
    // (closed unsaved with "No") is the flag of the window opened there next.
    bool isModified(int index) const;
    void setModified(int index, bool modified);

    // A window opened in an empty cell: its Document is made and announced.
    Document& open(int index, DocumentWindow& window);
    // The window of a cell closed: its Document is announced as closed, then goes.
    void close(int index);
    // The cell of the window in front (0 when none has come to the front yet). It may be
    // an empty cell: commands that write into the active document open a window there.
    int activeIndex() const { return m_active; }
    void setActiveIndex(int index) { m_active = index; }
    // The window of a document came to the front (the session has set the active cell from
    // the window's Tag).
    void activate(Document& document) { emit activated(document); }

signals:
    void opened(Document& document);
    // Sent while the document still exists; it goes right after.
    void closed(Document& document);
    void activated(Document& document);

private:
    std::vector<std::unique_ptr<Document>> m_cells;
    std::vector<bool> m_leftModified; // the flag of each empty cell
    quint64 m_nextId = 1;
    int m_active = 0;
};
