// What a window that shows a view of a document tells the framework about it:
// whether that is the document's. View windows implement it beside LWindow,
// through the document layer's ListedView, which extends it with what the
// document asks of its views; the document class itself lies above the
// framework and is only named here.
#pragma once

class HypertextDoc;

class DocumentView {
 public:
  virtual ~DocumentView() = default;
  // True for the view's own document, and for null (any document).
  virtual bool IsIn(const HypertextDoc* document) const = 0;
};
