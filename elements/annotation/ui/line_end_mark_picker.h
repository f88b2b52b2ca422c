#pragma once
// The picker of a line-end mark in the annotation dialogs: the mark kinds
// in their order, the item index being the kind; no item means the selected
// elements have no common mark.
class QComboBox;
class QWidget;

/// A new picker with every mark kind and no item chosen.
QComboBox* NovyVyberZnacky(QWidget* aRodic);
