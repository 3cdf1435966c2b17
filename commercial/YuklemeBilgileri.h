#pragma once

class QWidget;
namespace kivra::widgets
{
class CardBinding;
}

// The loading and export details of an order or a proforma (SIPARISYUKLEME), one page of fields bound
// through `kart`, inside a scroll area for small screens. `dugme` (a button of the window) stands at the end
// of the row of check boxes.
QWidget* yuklemeBilgileriSayfasi(kivra::widgets::CardBinding* kart, QWidget* parent,
                                 QWidget* dugme = nullptr);
