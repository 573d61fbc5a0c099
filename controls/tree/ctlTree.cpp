/*
 * Hosts a TreeView that fills the control and turns its signals into host events raised through
 * raiseEvent under ctlTreeId ids. Mouse presses, key releases, node clicks, expand, collapse and
 * drag start go to member handlers wrapped in quietly, so a RuntimeError thrown by the host ends
 * only that event. The drag-over, drop and completion handlers build their argument lists inline
 * and copy the host's effect back into the tree's reference. leafSelected_ is set by the
 * mouse-down and key-up handlers from whether the chosen node has children, and the host may
 * overwrite it through raiseLeafSelected. Nodes are added and removed by key through the tree's
 * node collection.
 */
#include "ctlTree.h"

#include "ctlTreeIds.h"
#include "runtime/error.h"
#include "tree_view.h"

#include <QResizeEvent>

namespace {

// The window system's events have no caller to report an error to: a handler that fails ends there.
template <class F> void quietly(F&& f) {
    try {
        f();
    } catch (const rt::RuntimeError&) {
    }
}

} // namespace

ctlTree::ctlTree(QWidget* parent)
    : rt::Control(parent), tree_(new TreeView(this)), font_([this](const QFont& f) { tree_->setFont(f); }) {
    tree_->setObjectName(QStringLiteral("tree"));
    rt::keepFocusThroughDisabling(tree_);
    font_.setFont(ambientFont());
    // The tree starts at the control's current size; resizeEvent keeps the two sizes equal
    // afterwards.
    tree_->setGeometry(rect());
    connect(tree_, &TreeView::mouseDown, this, [this](qint16 button, qint16 shift, double x, double y) {
        quietly([&] { tree_MouseDown(button, shift, x, y); });
    });
    connect(tree_, &TreeView::mouseMoved, this, [this] { surface_.setMousePointer(1); });
    connect(tree_, &TreeView::keyUp, this,
            [this](qint16 keyCode, qint16 shift) { quietly([&] { tree_KeyUp(keyCode, shift); }); });
    connect(tree_, &TreeView::nodeClick, this, [this](TreeNode* node) {
        // The value is built outside quietly. tree_NodeClick may replace it, but the replacement
        // goes nowhere once this lambda returns.
        rt::Value v = rt::Value::object(node);
        quietly([&] { tree_NodeClick(v); });
    });
    connect(tree_, &TreeView::collapsed, this,
            [this](TreeNode* node) { quietly([&] { tree_Collapse(node); }); });
    connect(tree_, &TreeView::expanded, this,
            [this](TreeNode* node) { quietly([&] { tree_Expand(node); }); });
    connect(tree_, &TreeView::startingDrag, this, [this](rt::DataObject& data, qint32& allowed) {
        quietly([&] { tree_OLEStartDrag(data, allowed); });
    });
    // The tree's other drag events reach the host as they are, the effect by reference.
    connect(tree_, &TreeView::dragOver, this,
            [this](rt::DataObject& data, qint32& effect, qint16 button, qint16 shift, double x, double y,
                   qint16 state) {
                // Slot 1 carries the effect. Because the copy-back runs after raiseEvent inside
                // the same lambda, a handler that throws leaves the tree's effect unchanged.
                rt::Args a{rt::Value::object(&data),  rt::Value::longInt(effect), rt::Value::integer(button),
                           rt::Value::integer(shift), rt::Value::real(x),         rt::Value::real(y),
                           rt::Value::integer(state)};
                quietly([&] {
                    raiseEvent(ctlTreeId::OLEDragOver, a);
                    effect = a.value(1).toInt32();
                });
            });
    connect(tree_, &TreeView::dropped, this,
            [this](rt::DataObject& data, qint32& effect, qint16 button, qint16 shift, double x, double y) {
                rt::Args a{rt::Value::object(&data),  rt::Value::longInt(effect), rt::Value::integer(button),
                           rt::Value::integer(shift), rt::Value::real(x),         rt::Value::real(y)};
                quietly([&] {
                    raiseEvent(ctlTreeId::OLEDragDrop, a);
                    effect = a.value(1).toInt32();
                });
            });
    // A single-slot list, so the effect is read back from slot 0 rather than slot 1.
    connect(tree_, &TreeView::dragCompleted, this, [this](qint32& effect) {
        rt::Args a{rt::Value::longInt(effect)};
        quietly([&] {
            raiseEvent(ctlTreeId::OLECompleteDrag, a);
            effect = a.value(0).toInt32();
        });
    });
}

// node is taken by reference: whatever the host leaves in slot 0 replaces the caller's value.
void ctlTree::tree_NodeClick(rt::Value& node) {
    rt::Args a{node};
    raiseEvent(ctlTreeId::TNodeClick, a);
    node = a.value(0);
}

// A press on empty space clears the selection, turns drag mode off and reports no leaf, then
// returns without raising TMouseDown. A press on a node raises TChangeSelectedItem,
// TChangeLeafSelected, TNodeClick and then TMouseDown, in that order.
void ctlTree::tree_MouseDown(qint16& button, qint16& shift, double& x, double& y) {
    // Nothing holds a window-update lock on this platform, so there is none to release first.
    RefreshControls();
    TreeNode* hit = tree_->hitTest(x, y);
    tree_->setSelectedItem(hit);
    if (!hit) {
        tree_->setDragMode(0);
        leafSelected_ = false;
        raiseLeafSelected();
        return;
    }
    tree_->setDropHighlight(hit);
    tree_->setDragMode(1);
    leafSelected_ = !hit->hasChildren();
    // The same list is raised twice, so a node the TChangeSelectedItem handler writes into it is
    // the one TNodeClick receives.
    rt::Args node{rt::Value::object(hit)};
    raiseEvent(ctlTreeId::TChangeSelectedItem, node);
    raiseLeafSelected();
    raiseEvent(ctlTreeId::TNodeClick, node);
    rt::Args press{rt::Value::integer(button), rt::Value::integer(shift), rt::Value::real(x),
                   rt::Value::real(y)};
    raiseEvent(ctlTreeId::TMouseDown, press);
    // The host's edits to the press arguments are written back through the referenced parameters.
    button = press.value(0).toInt16();
    shift = press.value(1).toInt16();
    x = press.value(2).toDouble();
    y = press.value(3).toDouble();
}

// The listed keys raise nothing. Any other key re-reports the current selection: leaf state, then
// TNodeClick.
void ctlTree::tree_KeyUp(qint16 keyCode, qint16 shift) {
    switch (keyCode) {
    case 13: // Enter
    case 32: // Space
    case 16: // Shift
    case 17: // Ctrl
    case 18: // Alt
        return;
    }
    TreeNode* node = tree_->selectedItem();
    if (!node) return; // an empty tree has no node to report
    leafSelected_ = !node->hasChildren();
    raiseLeafSelected();
    rt::Args change{rt::Value::integer(keyCode), rt::Value::integer(shift)};
    raiseEvent(ctlTreeId::TNodeChange, change);
    rt::Args click{rt::Value::object(node)};
    raiseEvent(ctlTreeId::TNodeClick, click);
    // A handler raised above may have removed the node, so only a node still in the tree is
    // highlighted.
    if (!node->isRemoved()) tree_->setDropHighlight(node);
}

void ctlTree::tree_Collapse(TreeNode* node) {
    tree_->setDragMode(0);
    // The item is marked collapsed before the host hears of it. Expand raises its event without
    // touching the item's expanded flag.
    node->item().setExpanded(false);
    rt::Args a{rt::Value::object(node)};
    raiseEvent(ctlTreeId::Collapse, a);
}

void ctlTree::tree_Expand(TreeNode* node) {
    tree_->setDragMode(0);
    rt::Args a{rt::Value::object(node)};
    raiseEvent(ctlTreeId::Expand, a);
}

// Only a selected node without children can be dragged. It gives Tag "1", effect 1 and its key as
// the data. A parent node, or no selection, gives "0", 0 and an empty string.
void ctlTree::tree_OLEStartDrag(rt::DataObject& data, qint32& allowedEffects) {
    const TreeNode* node = tree_->selectedItem();
    const bool leaf = node && !node->hasChildren();
    tree_->setProperty("Tag", leaf ? "1" : "0");
    allowedEffects = leaf ? 1 : 0;
    rt::call(data, rt::DataObject::SetData, {leaf ? rt::Value(node->key()) : rt::Value(QString())});
}

// The host's handler gets the stored flag itself: what it writes there stays.
void ctlTree::raiseLeafSelected() {
    rt::Args a{rt::Value::boolean(leafSelected_)};
    raiseEvent(ctlTreeId::TChangeLeafSelected, a);
    leafSelected_ = a.value(0).toBool();
}

void ctlTree::RefreshControls() {
    tree_->viewport()->update();
    update();
}

TreeNode& ctlTree::AddNode(const QString& parentKey, const QString& key, const QString& label) {
    return tree_->nodes().add(parentKey, key, label);
}

TreeNode& ctlTree::AddPrimaryNode(const QString& key, const QString& label) {
    return tree_->nodes().add(QString(), key, label);
}

// Any RuntimeError from find or remove, such as one for an unknown key, becomes false instead of
// reaching the caller.
bool ctlTree::RemoveNode(const QString& nodeKey) {
    try {
        TreeNodes& nodes = tree_->nodes();
        nodes.remove(nodes.find(nodeKey));
        return true;
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

void ctlTree::resizeEvent(QResizeEvent* e) {
    // The tree is kept at the control's full new size, anchored at the origin.
    tree_->setGeometry(0, 0, e->size().width(), e->size().height());
}

rt::Control* createCtlTree(QWidget* parent) {
    return new ctlTree(parent);
}
