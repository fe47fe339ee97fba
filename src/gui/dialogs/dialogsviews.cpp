// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogsviews.h"

#include "addressdialogview.h"
#include "backgrounddialogview.h"
#include "bulletdialogview.h"
#include "chardialogview.h"
#include "copyrightdialogview.h"
#include "graphicdialogview.h"
#include "headingdialogview.h"
#include "linkdialogview.h"
#include "ruledialogview.h"

#include "app/formviewregistry.h"
#include "app/mainwindow.h"
#include "dialogs/anchordialog.h"
#include "dialogs/backgrounddialog.h"
#include "dialogs/bulletdialog.h"
#include "dialogs/chardialog.h"
#include "dialogs/copyrightdialog.h"
#include "dialogs/emaildialog.h"
#include "dialogs/graphicdialog.h"
#include "dialogs/headingdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/signaturedialog.h"

#include "app/twips.h"

namespace {

// Registers a factory that builds a View on its Model, with the main window as parent and so as
// owner. The static_cast checks nothing: the form name must be one whose model really is a Model,
// or the behaviour is undefined. The lambda captures nothing, as both types are fixed at compile
// time.
template <class View, class Model>
void addView(FormViewRegistry& registry, const char* form)
{
    registry.add(form, [](FormModel& m, MainWindow& main) -> QWidget* { return new View(static_cast<Model&>(m), &main); });
}

} // namespace

// Eight forms have a view class built from just a model and a parent, which addView() covers. The
// remaining three share AddressDialogView, which takes a description, the bound text and two
// callbacks, so each has a factory of its own.
void registerDialogsViews(FormViewRegistry& registry)
{
    addView<HeadingDialogView, HeadingDialog>(registry, "Inputform1");
    addView<RuleDialogView, RuleDialog>(registry, "Ruleform");
    addView<GraphicDialogView, GraphicDialog>(registry, "Graphicform");
    addView<BulletDialogView, BulletDialog>(registry, "Bulletform");
    addView<LinkDialogView, LinkDialog>(registry, "HTextform");
    addView<CopyrightDialogView, CopyrightDialog>(registry, "C_Form");
    addView<CharDialogView, CharDialog>(registry, "Charform");
    addView<BackgroundDialogView, BackgroundDialog>(registry, "Background");

    registry.add("Anchorform", [](FormModel& m, MainWindow& main) -> QWidget* {
        auto& d = static_cast<AnchorDialog&>(m);
        // Capturing d by reference captures the model itself, not the local name, so the callbacks
        // stay valid after the factory returns, for as long as the model lives.
        auto* view = new AddressDialogView({"Anchorform", "Anchor Name", AnchorDialog::Width, AnchorDialog::Height,
                                            d.Label1, "Textinputbox(0)", false},
                                           d.Textinputbox, [&d] { d.ok(); }, [&d] { d.close(); }, &main);
        // The design position is in twips while move() takes pixels, so each axis is converted on
        // its own. The two address forms below set no position here.
        view->move(Twips::toPxX(AnchorDialog::Left), Twips::toPxY(AnchorDialog::Top));
        return view;
    });
    registry.add("Emailform", [](FormModel& m, MainWindow& main) -> QWidget* {
        auto& d = static_cast<EmailDialog&>(m);
        return new AddressDialogView({"Emailform", "E-mail", EmailDialog::Width, EmailDialog::Height, d.Label1,
                                      "Textinputbox", false},
                                     d.Textinputbox, [&d] { d.ok(); }, [&d] { d.close(); }, &main);
    });
    // Built like the e-mail form, except that the last value of the description is true.
    registry.add("Sig_Form", [](FormModel& m, MainWindow& main) -> QWidget* {
        auto& d = static_cast<SignatureDialog&>(m);
        return new AddressDialogView({"Sig_Form", "Author Signature", SignatureDialog::Width, SignatureDialog::Height,
                                      d.Label1, "Textinputbox", true},
                                     d.Textinputbox, [&d] { d.ok(); }, [&d] { d.close(); }, &main);
    });
}
