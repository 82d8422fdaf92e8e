// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ListButton: a drop-down control for long lists. The button shows the current selection; its
// popup holds a filter field `LineEdit` and a scrolling list `s` of the items. Each item has a
// visible text and a hidden data text, handed out together when the item is chosen, and may have
// further names that the filter finds it by too (a place's English or local name). The first
// item added to an empty list selects itself, so a freshly filled list always has a selection.
//
// The control is its own list model: the rows are the items that pass the filter, so a view only
// ever holds the rows on screen. Without a filter the rows are in the order in which the items
// were added; a filter shows the items with a name that is the text first, then those with a name
// that begins with it, then those with a later word of a name that begins with it, each group in
// that order, ignoring case and diacritics (search_key, search_rank). The filter never changes the
// items' order or the selection.
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

// Turkish-aware lower-casing: "Ğ Ü Ç Ş Ö" to "ğ ü ç ş ö", the dotted "İ" to "i" and the dotless
// "I" to "ı", then the language-independent Unicode lower-casing of the rest. No accent folding:
// "c" stays apart from "ç", and "i" from "ı".
QString kucult(const QString& text);

class ListButton : public QAbstractListModel {
    Q_OBJECT
    // Reached through the wizard's properties (UI.Ulke), not made in QML; the QML type ListButton
    // is the button that shows it, its controller typed as ListButtonModel.
    QML_NAMED_ELEMENT(ListButtonModel)
    QML_UNCREATABLE("A list button's model belongs to the controller that fills it.")
    // The button's own text: the selected item's text, "" without a selection.
    Q_PROPERTY(QString text READ text NOTIFY selectedChanged FINAL)
    // The selection as [text, data]; empty without one.
    Q_PROPERTY(QStringList selected READ selected NOTIFY selectedChanged FINAL)
    // The item that carries the grey mark, as an index into all items; -1 for none.
    Q_PROPERTY(int marked READ marked NOTIFY selectedChanged FINAL)
    // The text of the filter field; every change filters the list again.
    Q_PROPERTY(QString LineEdit READ LineEdit WRITE set_LineEdit NOTIFY LineEditChanged FINAL)
    // The filter shows no item although the list has some: the view says "no matching place".
    Q_PROPERTY(bool no_match READ no_match NOTIFY no_matchChanged FINAL)
    // Whether the popup is open.
    Q_PROPERTY(bool Popup READ Popup NOTIFY PopupChanged FINAL)
    // The list's scroll offset from its top, in the view's units; 0 is the top.
    Q_PROPERTY(qreal s READ s WRITE set_s NOTIFY sChanged FINAL)
    // How the view places the popup over the area it opens in: its top-left corner on the
    // button's, width x_mult and height y_mult times the button's width; with y_auto (x_auto) cut
    // to the area's height (width) and moved up (left) by as much as it would pass the area's
    // bottom (right) edge.
    Q_PROPERTY(bool y_auto MEMBER y_auto_ NOTIFY geometry_settingsChanged FINAL)
    Q_PROPERTY(bool x_auto MEMBER x_auto_ NOTIFY geometry_settingsChanged FINAL)
    Q_PROPERTY(qreal y_mult MEMBER y_mult_ NOTIFY geometry_settingsChanged FINAL)
    Q_PROPERTY(qreal x_mult MEMBER x_mult_ NOTIFY geometry_settingsChanged FINAL)

public:
    enum Role { TextRole = Qt::UserRole + 1, DataRole, MarkedRole, ModulationRole, ItemIndexRole };

    // The colour modulation of the marked item (70 % grey, alpha kept) and of every other item.
    static const QColor kMarked;
    static const QColor kNeutral;

    // An item to add: the text shown, the data handed out with it, and the further names that find
    // it (UTF-8; the text always finds it).
    struct Entry {
        QString text;
        QString data;
        std::vector<std::string> names;
    };

    explicit ListButton(QObject* parent = nullptr);

    // Appends an item. When the list was empty, the item becomes the selection at once and
    // item_selected is sent with (text, data).
    Q_INVOKABLE void add_item(const QString& text, const QString& data);
    // The same for many items in order, with one model update: as if add_item ran for each.
    void add_items(const std::vector<std::pair<QString, QString>>& items);
    void add_entries(const std::vector<Entry>& items);
    // Removes every item and the selection, without a notification.
    Q_INVOKABLE void clear();

    // The user picks the item in view row `row` (or, pick_item, the item at `index` of all
    // items): it becomes the selection and takes the grey mark, item_selected is sent (also when
    // it already was the selection) and the popup closes. Out of range: nothing happens.
    Q_INVOKABLE void pick(int row);
    void pick_item(int index);

    // Opens the popup; the view places it at the button.
    Q_INVOKABLE void open_popup();
    // Closes the popup, by a pick or a click beside it; the filter is emptied, so the next
    // opening shows every item.
    Q_INVOKABLE void close_popup();

    // Kept here too for the screens: the lower-casing the filter compares with.
    Q_INVOKABLE static QString kucult_text(const QString& text) { return kucult(text); }

    // ---- reading the list, for the wizard, the views and the tests ----
    QString text() const { return selected_.isEmpty() ? QString() : selected_.front(); }
    QStringList selected() const { return selected_; }
    int marked() const { return marked_; }
    QString LineEdit() const { return filter_; }
    void set_LineEdit(const QString& text);
    bool Popup() const { return popup_open_; }
    bool no_match() const { return rows_.empty() && !items_.empty(); }
    qreal s() const { return s_; }
    void set_s(qreal offset);

    int item_count() const { return static_cast<int>(items_.size()); }
    QString item_text(int index) const;
    bool item_shown(int index) const;
    QColor item_modulation(int index) const;
    // The view row of the first item with `text`, or -1 when none is shown.
    Q_INVOKABLE int row_of(const QString& text) const;
    // The index among all items of the first item with `data`, or -1.
    int index_of_data(const QString& data) const;

    // QAbstractListModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void item_selected(const QString& text, const QString& data);
    void selectedChanged();
    void LineEditChanged();
    void PopupChanged();
    void no_matchChanged();
    void sChanged();
    void geometry_settingsChanged();

private:
    struct Item {
        QString text;
        QString data;
        // search_key() of the text and of each further name, kept so that filtering only folds the
        // typed text; no key twice
        std::vector<std::string> keys;
        bool shown = true;
    };

    std::optional<int> rank(const Item& item) const;
    void select(int index);
    void apply_filter();

    std::vector<Item> items_;
    std::vector<int> rows_;  // the items the filter shows, in list order
    std::string needle_;     // search_key(filter_)
    QString filter_;
    QStringList selected_;
    int marked_ = -1;
    bool popup_open_ = false;
    qreal s_ = 0;
    bool y_auto_ = true;
    bool x_auto_ = false;
    qreal y_mult_ = 2.5;
    qreal x_mult_ = 1.5;
};

}  // namespace orv
