// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchshell.h"

#include "app/session.h"
#include "app/settingsstore.h"
#include "external/htmlwords.h"
#include "external/spellingdialog.h"
#include "interfaces/externalservices.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A page of n paragraphs with markup, entities, an inline-split word and a script.
QString page(int paragraphs)
{
    QString html = QStringLiteral("<HTML><HEAD><TITLE>Bench</TITLE><SCRIPT>var x = 1;</SCRIPT></HEAD><BODY>\r\n");
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<P ALIGN=CENTER>The qick brown <B>fo</B>x jumps ov&eacute;r the <A HREF=\"l.htm\" "
                               "TITLE=\"lazy dog\">lazy dgo</A> again.</P>\r\n");
    return html + QStringLiteral("</BODY></HTML>\r\n");
}

void BM_HtmlWords(benchmark::State& state)
{
    const QString html = page(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlWords(html));
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}
BENCHMARK(BM_HtmlWords)->Arg(100)->Arg(10000);


// Every word but the known ones is unknown: "qick" and "dgo" in each paragraph.
struct SmallDictionary : SpellEngine {
    QSet<QString> known{"The", "brown", "fox", "jumps", "ov\u00e9r", "the", "lazy", "dog", "again", "Bench"};
    bool isCorrect(const QString& w) override { return known.contains(w); }
    QStringList suggestions(const QString&) override { return {QStringLiteral("quick")}; }
    bool addToPersonal(const QString&) override { return true; }
};

// Changes every unknown word of the page, one Change at a time.
void BM_SpellingChangeEach(benchmark::State& state)
{
    QTemporaryDir dir;
    BenchShell shell;
    SettingsStore settings(dir.filePath("s.ini"));
    Session session(shell, settings);
    SmallDictionary engine;
    const QString html = page(int(state.range(0)));
    for (auto _ : state) {
        QString text = html;
        SpellingDialog dialog(session, text, engine);
        dialog.setShown(dialog.start());
        while (dialog.isShown())
            dialog.change();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SpellingChangeEach)->Arg(100)->Arg(2000);

} // namespace
