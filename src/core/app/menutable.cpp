// SPDX-License-Identifier: GPL-3.0-or-later
#include "menutable.h"

#include "controlname.h"

#include "documents/charsets.h"

namespace {

// Builds the menus as one flat list of rows, where each row names its parent menu instead of
// containing children. The builder remembers a current menu: title() and sub() add a row and make
// it current, in() switches without adding one, and item(), off() and sep() add rows under it. Row
// order within a parent follows the order of the calls, so moving a call moves the entry.
// buildTable() makes the whole list, and menuTable() keeps one copy for all callers.
struct Builder {
    std::vector<MenuEntry> rows;
    // Name of the menu that the next rows get as their parent; empty until the first title().
    QString menu;

    Builder& title(const QString& name, const QString& caption, bool enabled = true, bool visible = true)
    {
        // An empty parent marks a top-level menu, so title() can follow an open submenu without an
        // in() first.
        rows.push_back({name, QString(), caption, QString(), enabled, visible});
        menu = name;
        return *this;
    }
    // The row itself belongs to the menu that was current, and later rows belong to it. Nothing
    // returns to the outer menu by itself: call in() before adding more entries there.
    Builder& sub(const QString& name, const QString& caption)
    {
        rows.push_back({name, menu, caption, QString(), true, true});
        menu = name;
        return *this;
    }
    // Takes the name as given and does not check that such a menu has been added.
    Builder& in(const QString& parentMenu)
    {
        menu = parentMenu;
        return *this;
    }
    // Names should be unique across all menus, because ControlStates keys its states by name alone
    // and a repeated one would overwrite the earlier state.
    Builder& item(const QString& name, const QString& caption, const QString& shortcut = {},
                  bool enabled = true, bool visible = true)
    {
        rows.push_back({name, menu, caption, shortcut, enabled, visible});
        return *this;
    }
    // Starts the entry disabled but still visible.
    Builder& off(const QString& name, const QString& caption, const QString& shortcut = {})
    {
        return item(name, caption, shortcut, false);
    }
    Builder& sep()
    {
        // Separators share the name "-", so they cannot be looked up by name; ControlStates skips
        // them.
        rows.push_back({QStringLiteral("-"), menu, QString(), QString(), true, true});
        return *this;
    }
};

std::vector<MenuEntry> buildTable()
{
    Builder b;
    b.title("mnuFile", "&File")
        .item("mnuNew", "&New")
        .item("mnuOpen", "&Open")
        .off("mnuSave", "&Save", "Ctrl+S")
        .off("mnuSaveas", "Save &As", "Ctrl+A")
        .item("mnuCloseForm", "&Close")
        .sep()
        .off("mnuPrint", "&Print", "Ctrl+P")
        .sep()
        .item("mnuInserts", "&Insert File")
        .sep()
        .item("mnuNewTempl", "Create New &Template")
        .sep();
    // Four fixed slots, mnuLastFile(0) to mnuLastFile(3), each starting with a blank caption but
    // enabled and visible.
    for (int i = 0; i < 4; ++i)
        b.item(arrayName("mnuLastFile", i), " ");
    b.sep().item("mnuExit", "E&xit");
    // The separator still goes into mnuFile, because sub() changes the current menu only after
    // adding its own row.
    b.sep().sub("mnuReopenEncoding", "&Reopen with Encoding");
    // The index in the control's name is the position in Charsets::listed(), so the entry
    // mnuReopenEncoded(2) carries the label of listed()[2]. Reordering that list changes what each
    // name stands for.
    for (size_t i = 0; i < Charsets::listed().size(); ++i)
        b.item(arrayName("mnuReopenEncoded", int(i)), Charsets::listed()[i].label);
    // Without in() this submenu would end up inside Reopen with Encoding. Its entries use the same
    // charset indexes as the loop above.
    b.in("mnuFile").sub("mnuSaveEncoding", "Save &with Encoding");
    for (size_t i = 0; i < Charsets::listed().size(); ++i)
        b.item(arrayName("mnuSaveEncoded", int(i)), Charsets::listed()[i].label);

    // Only the title starts disabled; the entries below it keep their own enabled flag, so
    // enabling the title does not have to touch them.
    b.title("mnuEdit", "&Edit", false)
        .item("mnuUndo", "&Undo", "Ctrl+Z")
        .sep()
        .item("mnuCut", "Cu&t", "Ctrl+X")
        .item("mnuCopy", "&Copy", "Ctrl+C")
        .item("mnuPaste", "&Paste", "Ctrl+V")
        .item("mnuSelectAll", "Select &All")
        .sep()
        .item("mnuSearch", "&Search", "F7")
        .item("mnuReplace", "Search and &Replace", "F8")
        .sep()
        .item("mnuRemove2", "Remove Tags", "Shift+Del")
        .sep()
        .item("mnuExpandAbbreviation", "E&xpand Abbreviation", "Ctrl+Shift+E")
        // The tag aids, below the entries above so that none of those moves.
        .sep()
        .item("mnuGoToMatchingTag", "Go to &Matching Tag", "Ctrl+Shift+M")
        .item("mnuSelectElement", "Select &Element", "Ctrl+Shift+A")
        .item("mnuRemoveEnclosingTags", "Remove E&nclosing Tags", "Ctrl+Shift+K")
        .item("mnuWrapWithTag", "&Wrap with Tag...", "Ctrl+Shift+W")
        .sep()
        .item("mnuToggleFold", "Toggle &Fold", "Ctrl+Shift+J")
        .item("mnuFoldAll", "F&old All", "Ctrl+Shift+O")
        .item("mnuUnfoldAll", "Unfo&ld All", "Ctrl+Shift+L");

    // Page Models can stay the current menu at the end of this chain, since the next title()
    // replaces it. An entry meant for Insert itself must come before the sub() call or after an
    // in("mnuInsert").
    b.title("mnuInsert", "&Insert", false)
        .item("mnuBreak", "&Line Break", "F9")
        .item("mnuParagraph2", "&Paragraph", "F11")
        .item("mnuHeader", "&Heading", "Ctrl+H")
        .item("mnuHorizontal", "Horizontal &Rule", "Ctrl+R")
        .item("mnuBullet", "Colored B&ullet Line")
        .item("mnuGraphic", "&Graphic Image")
        .sep()
        .item("mnuLink", "H&ypertext Link")
        .item("mnuAnchor", "Anchor (&Name)")
        .item("mnuReturn", "Return to &Top")
        .sep()
        .item("mnuTables", "Tables")
        .item("mnuCreateframes", "Frames")
        .item("mnuMailto", "Mailto Form")
        .sep()
        .item("mnuEmail", "&E-mail Link")
        .item("mnuSignature", "&Author Signature")
        .item("mnuCopyright", "&Copyright Notice")
        .item("mnutagloom", "&Tagloom Link")
        .sep()
        .item("mnuSpecial", "&Special Characters")
        .item("mnuDate2", "Current &Date")
        .sep()
        .item("mnuBackground", "Bac&kground, Text Color")
        .sep()
        .item("mnuInsertTemplate", "&Insert Template")
        .sub("mnuPageModels", "Page &Models")
        .item(arrayName("mnuPageModel", 0), "2-Frame 20/80")
        .item(arrayName("mnuPageModel", 1), "4 X 4 Table")
        .item(arrayName("mnuPageModel", 2), "Hot Link")
        .item(arrayName("mnuPageModel", 3), "Menu Link")
        .item(arrayName("mnuPageModel", 4), "2-Column Layout (20/80)");

    // Three submenus sit in the middle of this menu, and each is closed by in("mnuFormat");
    // leaving one out would move all the following entries into that submenu. Names are lookup
    // keys exactly as spelled, "mnuEmpahsis" and "listsmallchar" included, so correcting one here
    // alone would break lookups by the old spelling.
    b.title("mnuFormat", "For&mat", false)
        .item("mnuFont", "&Font Size")
        .sub("mnuFontProp", "Font &Properties")
        .item("mnuBold", "&Bold", "Ctrl+B")
        .item("mnuUnderline", "&Underline")
        .item("mnuItalic", "&Italic")
        .item("mnuSuperscript", "Supe&rscript")
        .item("mnuSubscript", "Subs&cript")
        .item("mnuEmpahsis", "&Emphasis", "Ctrl+E")
        .item("mnuStrong", "&Strong Emphasis")
        .item("mnuBlink", "Blin&k")
        .in("mnuFormat")
        .item("mnuFontColor", "Font &Color")
        .sub("mnuModCap", "&Modified CAPS")
        .item(arrayName("mnuModCapSub", 0), "Font &4-5")
        .item(arrayName("mnuModCapSub", 1), "Font &5-6")
        .item(arrayName("mnuModCapSub", 2), "Font &6-7")
        .in("mnuFormat")
        .sep()
        .item("mnuParagraph", "&Paragraph")
        .item("mnuHeading2", "&Heading")
        .item("mnuPreformatted", "Preformatted &Text <PRE>")
        .item("mnuOffset", "Block&quote (Indented Text)")
        .item("mnuAddress2", "&Address Block")
        .sep()
        .sub("mnuList", "&List")
        .item("mnuListBullet", "&Black Bullets")
        .item("mnuListNumber", "Number &1,2,3")
        .item("mnuListAlpha", "ALPHA &A,B,C")
        .item("listsmallchar", "alpha a,&b,c")
        .item("mnuListRoman", "&Roman I,II,III")
        .item("mnuListRomanSmall", "Roman &i,ii,iii")
        .in("mnuFormat")
        .sep()
        .item("mnuCentered", "Centere&d")
        .sep()
        .item("mnuDate", "Current Date")
        .item("mnuComments", "Comments")
        .sep()
        .item("mnuRemove", "Remove Tags")
        .sep()
        .item("mnuSetTemplate", "&Set Repeater")
        .item("mnuUsetemplate", "Use & Repeater", "F12");

    // Two entries pass flags of their own, and the empty shortcut {} is there only to reach them:
    // mnuPicscope is enabled but hidden, and mnuUndoReplaceInFiles is visible but disabled.
    b.title("mnuTools", "&Tools")
        .item("mnuSpeller", "MS &Word Speller")
        .item("mnuSpellexe", "Other Speller")
        .sep()
        .item("mnuOpenBrowser", "Open &Browser ", "F4")
        .sep()
        .item("mnuChangeSpeller", "Select Speller")
        .item("mnuChangeBrowser", "Select Browser ")
        .sep()
        .item("mnuClearbak", "&Transparent GIFs")
        .item("mnuMapmark", "&Imagemap Tool")
        .item("mnuSnapgrab", "&Screen Capture")
        .item("mnuPicscope", "&Graphics Viewer", {}, true, false)
        .sep()
        .item("mnuFindInFiles", "Find in Fi&les...", "Ctrl+Shift+F")
        .item("mnuReplaceInFiles", "Replace in Files...", "Ctrl+Shift+H")
        .item("mnuUndoReplaceInFiles", "Undo Replace in Files", {}, false)
        .item("mnuCheckSiteLinks", "Check Site Lin&ks")
        .item("mnuOpenSiteFolder", "Open Site Folder...")
        .item("mnuSitePanel", "Site &Panel")
        .sep()
        .item("mnuCheckPage", "C&heck Page")
        .item("mnuNextProblem", "&Next Problem", "F2")
        .item("mnuPreviousProblem", "Pre&vious Problem", "Shift+F2")
        .item("mnuProblems", "Pr&oblems List")
        .sep()
        .item("mnuPreferences", "Pr&eferences...");

    // This title, like Tools and Help, keeps the default flags and so starts enabled, unlike Edit,
    // Insert and Format.
    b.title("mnuWindows", "&Windows")
        .item("mnuCascade", "&Cascade")
        .item("mnuTile", "&Tile")
        .item("mnuArrange", "&Arrange Icons")
        .sep()
        .item("mnuFonts", "&Fonts");

    b.title("mnuHelp", "&Help").item("mnuOnlineHelp", "Online &Help").item("mnuTechInfo", "&TechInfo");

    // The context menu: never on the menu bar, its caption never shown.
    b.title("mnupopup", "popup", true, false)
        .item("popcut", "Cut")
        .item("popcopy", "Copy")
        .item("poppaste", "Paste")
        .sep()
        .item("popbold", "Bold")
        .item("popitalic", "Italic")
        .sep()
        .item("popbreak", "Break <BR>")
        .item("poppara", "Paragraph <P>")
        .sep()
        .item("popcenter", "Center")
        .sep()
        .item("mnuTemp", "Use Repeater");
    // The context menu's rows are returned with the rest, so its entries get states in
    // ControlStates like those of the menu bar.
    return b.rows;
}

} // namespace

const std::vector<MenuEntry>& menuTable()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Later changes to a caption or flag live in ControlStates, not in these rows.
    static const std::vector<MenuEntry> table = buildTable();
    return table;
}
