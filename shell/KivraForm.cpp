/*
 * Base dialog for the program's windows: tool bar, report menus, rights, unsaved changes,
 * remembered position and keys. The first showEvent reads the rights, restores the position and
 * installs a key filter on the application; done undoes this and closes the datasets. Between the
 * two, a derived window adds buttons through dugmeEkle and content through govde. Closing runs
 * through done, which settles pending changes first and may refuse. Datasets and card bindings are
 * found as child objects, so they must be descendants of the window to take part.
 */
#include "KivraForm.h"
#include "Dmo.h"
#include "PencereParcalari.h"
#include "RaporMenusu.h"
#include "YetkiServisi.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/ScreenFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>
#include <vector>

KivraForm::KivraForm(int formCode, QWidget* parent) : QDialog(parent), formCode_(formCode)
{
    // A window without a form code has no rights of its own to read.
    yetkiDenetimi_ = formCode > 0;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The body is a widget of its own, so that a window taller than the screen can scroll it.
    auto* body = new QWidget(this);
    // showEvent finds the body again by this name among the direct children, so the name and the
    // parent must stay as they are.
    body->setObjectName(QStringLiteral("govde"));
    body_ = new QVBoxLayout(body);
    body_->setContentsMargins(9, 9, 9, 9);
    layout_->addWidget(body, 1);
}

KivraForm::~KivraForm()
{
    // Covers a window destroyed while still shown; after done has removed the filter this call
    // does nothing.
    qApp->removeEventFilter(this);
}

// Creates the bar on first use, so a window that never asks for one has none. The expanding spacer
// pushes help and exit to the right, and its action marks the place before which dugmeEkle
// inserts, which keeps added buttons on the left in the order of the calls.
QToolBar* KivraForm::araCubugu()
{
    if (toolBar_) return toolBar_;
    toolBar_ = new QToolBar(this);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar_->setMovable(false);
    layout_->insertWidget(0, toolBar_);
    auto* spacer = new QWidget(toolBar_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    spacerAction_ = toolBar_->addWidget(spacer);
    // Tool buttons drop a trailing "..." unless the icon text is given outright.
    auto* help =
        toolBar_->addAction(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Yardım..."),
                            this, [this] { Dmo->YardimGoster(formCode_); });
    help->setIconText(help->text());
    auto* exit = toolBar_->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                     QStringLiteral("Çıkış..."), this, [this] { cikis(); });
    exit->setIconText(exit->text());
    return toolBar_;
}

QAction* KivraForm::dugmeEkle(const QString& text, const QIcon& icon)
{
    // The printer button looks the same in every window.
    const bool yazici = text == QStringLiteral("Yazıcı");
    // The call to araCubugu in the argument list also creates the bar if needed, so toolBar_ and
    // spacerAction_ are set by the time the action is inserted.
    auto* action = new QAction(yazici ? QIcon::fromTheme(QStringLiteral("document-print"),
                                                         style()->standardIcon(QStyle::SP_FileDialogListView))
                                      : icon,
                               text, araCubugu());
    action->setIconText(text);
    toolBar_->insertAction(spacerAction_, action);
    return action;
}

QAction* KivraForm::araVeBulEkle(kivra::widgets::DataGrid* grid)
{
    QAction* action =
        dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(action, &QAction::triggered, grid, &kivra::widgets::DataGrid::showFilterDialog);
    return action;
}

RaporMenusu* KivraForm::raporMenusuEkle(const QList<kivra::db::DataSet*>& veriler, const QStringList& adlar)
{
    auto* menu = new RaporMenusu(formCode_, this);
    menu->setVeriKumeleri(veriler, adlar);
    menu->baglan(
        dugmeEkle(QStringLiteral("Rapor"), style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    return menu;
}

RaporMenusu* KivraForm::yaziciEkle(const QList<kivra::db::DataSet*>& veriler, bool yaziciAktifeBagli)
{
    auto* menu = new RaporMenusu(formCode_, this);
    menu->setVeriKumeleri(veriler);
    QAction* button =
        dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView));
    menu->baglan(button);
    // Only a button remembered here is enabled or disabled by showEvent according to YaziciAktif.
    if (yaziciAktifeBagli) yaziciDugmesi_ = button;
    return menu;
}

QVBoxLayout* KivraForm::govde()
{
    return body_;
}

QList<kivra::db::DataSet*> KivraForm::veriKumeleri() const
{
    // The search is recursive, so datasets owned by nested widgets are included, but one without a
    // parent inside this window is neither saved nor closed by it.
    return findChildren<kivra::db::DataSet*>();
}

// Without a form code every operation is allowed. Otherwise the answer rests on the rights read at
// the last first show, so it is meaningful only once the window has been shown.
bool KivraForm::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    if (!yetkiDenetimi_) return true;
    return Dmo->yetkiler().izinVar(yetki_, dataSet, operation);
}

void KivraForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. shown_ limits the rest to once per opening, until done clears it.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    SecimOK = 0;
    if (yaziciDugmesi_) yaziciDugmesi_->setEnabled(Dmo->Oturum.YaziciAktif != 0);
    for (auto* grid : findChildren<kivra::widgets::DataGrid*>())
        Dmo->GridSkin(grid);
    // Each window guards its datasets with the rights of its own form code.
    if (yetkiDenetimi_) yetki_ = Dmo->YetkiOku(formCode_);
    // The stored position comes first, so that the fit to the screen works on the restored
    // geometry.
    if (konumSakla_) Dmo->FormPosition(this, formCode_);
    kivra::widgets::fitToScreen(this,
                                findChild<QWidget*>(QStringLiteral("govde"), Qt::FindDirectChildrenOnly));
    qApp->installEventFilter(this);
    gosterilirken();
}

QList<kivra::db::DataSet*> KivraForm::kaydedilmemisler() const
{
    // Several bindings can share one dataset, so their flags are combined: one modified binding
    // marks the whole card as changed.
    QHash<kivra::db::DataSet*, bool> kartlar; // a card's dataset: did the user change it?
    for (auto* b : findChildren<kivra::widgets::CardBinding*>())
        kartlar[b->dataSet()] = kartlar.value(b->dataSet()) || b->isModified();
    QList<kivra::db::DataSet*> liste;
    for (auto* ds : veriKumeleri()) {
        if (!ds->isEditing()) continue;
        // A card's record counts by what the user changed; values set in code on a new record do not.
        const bool kart = kartlar.contains(ds);
        // A new card record that holds only values set in code is left out, while a new row
        // without a card counts even if untouched. A record in Edit state counts once it is
        // modified, with or without a card.
        if ((kart && kartlar.value(ds)) || (ds->state() == kivra::db::DataSet::Edit && ds->isModified()) ||
            (!kart && ds->state() == kivra::db::DataSet::Insert))
            liste << ds;
    }
    return liste;
}

bool KivraForm::degisiklikVar() const
{
    // Checked separately because kaydedilmemisler skips datasets that are not editing, even when a
    // binding on them is modified.
    for (auto* b : findChildren<kivra::widgets::CardBinding*>())
        if (b->isModified()) return true;
    return !kaydedilmemisler().isEmpty();
}

// Stops at the first refused row. Rows posted before it are not undone here; that is left to the
// transaction scopes opened by degisiklikleriSor.
bool KivraForm::degisiklikleriKaydet()
{
    for (auto* ds : kaydedilmemisler())
        if (!ds->post()) return false;
    return true;
}

void KivraForm::degisikliklerdenVazgec()
{
    for (auto* ds : veriKumeleri())
        if (ds->isEditing()) ds->cancel();
    // Without this a binding could still report a change after the cancel, and degisiklikVar would
    // ask again.
    for (auto* b : findChildren<kivra::widgets::CardBinding*>())
        b->setModified(false);
}

// Returns true when the window may go on closing, either saved or discarded, and false when saving
// failed. Any answer other than Yes discards the changes.
bool KivraForm::degisiklikleriSor()
{
    if (!degisiklikVar()) return true;
    // All of it or none: a refused row rolls back the rows saved before it, and every row stays pending
    // on screen with the refusal shown. Rows of another database (the configuration) get a unit there.
    if (Dmo->ui().question(degisiklikSorusu_) == QMessageBox::Yes) {
        // The pData connection always gets a unit; each further connection is added once, however
        // many pending datasets use it.
        QStringList baglantilar{QStringLiteral("pData")};
        for (auto* ds : kaydedilmemisler())
            if (!baglantilar.contains(ds->connectionName())) baglantilar << ds->connectionName();
        // The scopes must exist before the first post, so that each row is written inside one. An
        // early return destroys them uncommitted.
        std::vector<std::unique_ptr<kivra::db::TransactionScope>> birimler;
        for (const QString& b : std::as_const(baglantilar))
            birimler.push_back(std::make_unique<kivra::db::TransactionScope>(b));
        if (!degisiklikleriKaydet()) return false;
        for (auto& birim : birimler)
            if (!birim->commit()) return false;
        return true;
    }
    degisikliklerdenVazgec();
    return true;
}

void KivraForm::cikis()
{
    // Asks here only for windows that ask on exit alone. For the others the question comes from
    // done, which QDialog reaches through close.
    if (yalnizCikistaSor_ && !degisiklikleriSor()) return;
    close();
}

void KivraForm::done(int result)
{
    // In these windows the exit button has already asked, so whatever is still pending, as when
    // closing by the title bar, is dropped without a question. In the others a false answer
    // returns early and the window stays open.
    if (shown_ && yalnizCikistaSor_)
        degisikliklerdenVazgec();
    else if (shown_ && !degisiklikleriSor())
        return;
    if (shown_) {
        // Cleared first, so a repeated call skips this block and the next showEvent does its
        // opening work again.
        shown_ = false;
        qApp->removeEventFilter(this);
        if (konumSakla_) Dmo->FormPositionWrite(this, formCode_);
        // Runs before the datasets are closed, so the derived window can still read their records.
        kapanirken();
        for (auto* ds : veriKumeleri())
            ds->close();
    }
    QDialog::done(result);
}

void KivraForm::secimTamam()
{
    // showEvent resets this to 0, so a caller can tell a confirmed choice from a window closed in
    // another way.
    SecimOK = 1;
    accept();
}

bool KivraForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    // A key goes to the focus widget first and then up its parents: handle it once, where it starts.
    QWidget* target = QApplication::focusWidget();
    // With the focus in another window or nowhere, the window itself becomes the target, and keys
    // sent to other objects are passed over.
    if (!target || target->window() != this) target = this;
    if (watched != target) return false;
    Dmo->TusKontrol(static_cast<QKeyEvent*>(event)->key());
    if (Dmo->Oturum.KapatmaIstegi == 1) {
        // Reset before closing, or the next key press would close another window as well.
        Dmo->Oturum.KapatmaIstegi = 0;
        close();
        return true;
    }
    // The key goes on to its widget as usual; only a key that closed the window is swallowed.
    return false;
}

kivra::widgets::DataNavigator* KivraForm::kayitGezgini(QWidget* parent, kivra::db::DataSet* dataSet)
{
    auto* gezgin = new kivra::widgets::DataNavigator(parent);
    gezgin->setDataSet(dataSet);
    // Every navigator made here gets its delete question through silmeSorusu, so windows should
    // create theirs by this method.
    silmeSorusu(gezgin);
    return gezgin;
}
