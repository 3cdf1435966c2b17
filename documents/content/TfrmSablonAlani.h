#pragma once
#include "shell/KivraForm.h"

class QListWidget;
class QListWidgetItem;

// "Şablon Alanları": the columns of the document register; a double click puts a merge field of that
// column at the cursor of the calling template window (GirisModu 0 the type template, 1 the variation
// template) and closes.
class TfrmSablonAlani : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmSablonAlani(QWidget* parent = nullptr);
    QListWidget* liste() const { return liste_; }
    void sec(QListWidgetItem* oge);
    // The columns of DOKUMANLAR in their order.
    static QStringList alanAdlari();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QListWidget* liste_;
};

// "Şablon Kopyala": copies the template page of one variation onto another.
class TfrmSablonKopyala : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmSablonKopyala(QWidget* parent = nullptr);
    kivra::db::DataSet* dtKaynak;
    kivra::db::DataSet* dtHedef;
    class kivra::widgets::DataGrid* kaynak() const { return kaynak_; }
    class kivra::widgets::DataGrid* hedef() const { return hedef_; }
    void aktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::widgets::DataGrid* kaynak_;
    kivra::widgets::DataGrid* hedef_;
};
