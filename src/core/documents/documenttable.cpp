// SPDX-License-Identifier: GPL-3.0-or-later
#include "documenttable.h"

#include <algorithm>

// Holds the open documents in numbered cells, along with a modified flag for each cell that
// outlasts its document. Both vectors grow and shrink together, so an index valid in one is valid
// in the other. open emits its signal once the document is in its cell; close emits while the
// document can still be found, then stores its flag and empties the cell. Lookups that find
// nothing return null.
DocumentTable::DocumentTable()
{
    m_cells.resize(1);
    m_leftModified.resize(1);
}

DocumentTable::~DocumentTable() = default;

Document* DocumentTable::at(int index) const
{
    if (index < 0 || index >= cellCount())
        return nullptr;
    return m_cells[size_t(index)].get();
}

Document* DocumentTable::of(const DocumentWindow* window) const
{
    if (!window)
        return nullptr;
    for (const auto& d : m_cells)
        if (d && &d->window() == window)
            return d.get();
    return nullptr;
}

Document* DocumentTable::withId(quint64 id) const
{
    for (const auto& d : m_cells)
        if (d && d->id() == id)
            return d.get();
    return nullptr;
}

std::vector<Document*> DocumentTable::documents() const
{
    std::vector<Document*> open;
    for (const auto& d : m_cells)
        if (d)
            open.push_back(d.get());
    return open;
}

void DocumentTable::reserveCells(int count)
{
    count = std::min(count, MaxCells);
    if (count > cellCount()) {
        m_cells.resize(size_t(count));
        m_leftModified.resize(size_t(count));
    }
}

void DocumentTable::appendCell()
{
    if (cellCount() < MaxCells) {
        m_cells.emplace_back();
        m_leftModified.push_back(false);
    }
}

void DocumentTable::dropLastCell()
{
    // Only an empty last cell is removed, so no open document is lost and the other cells keep
    // their indexes.
    if (!m_cells.empty() && !m_cells.back()) {
        m_cells.pop_back();
        m_leftModified.pop_back();
    }
}

bool DocumentTable::isModified(int index) const
{
    if (const Document* d = at(index))
        return d->isModified();
    return index >= 0 && index < cellCount() && m_leftModified[size_t(index)];
}

void DocumentTable::setModified(int index, bool modified)
{
    if (index < 0 || index >= MaxCells)
        return;
    // A flag may be set for a cell that does not exist yet; the cell is made and keeps it for the
    // document opened there.
    reserveCells(index + 1);
    if (Document* d = at(index))
        d->setModified(modified);
    else
        m_leftModified[size_t(index)] = modified;
}

Document& DocumentTable::open(int index, DocumentWindow& window)
{
    reserveCells(index + 1);
    auto& cell = m_cells[size_t(index)];
    // The flag that close stores for the old document is the one the new document starts with
    // below.
    if (cell)
        close(index);
    cell = std::make_unique<Document>(index, m_nextId++, window);
    cell->setModified(m_leftModified[size_t(index)]);
    emit opened(*cell);
    return *cell;
}

void DocumentTable::close(int index)
{
    Document* d = at(index);
    if (!d)
        return;
    emit closed(*d);
    m_leftModified[size_t(index)] = d->isModified();
    m_cells[size_t(index)].reset();
}
