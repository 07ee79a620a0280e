// A printed page: its objects in the order of printing. An object that continues the last one is
// merged into it, so a page holds runs of text and whole pictures, not characters and strips.

#pragma once

#include <list>
#include <memory>
#include <utility>

#include "printer/PrinterObject.h"

class CPrinterPage : public std::list<std::unique_ptr<CPrinterObject>> {
 public:
  bool AddPrinterObject(std::unique_ptr<CPrinterObject> pObject) {
    if (!empty() && back()->IsAppendable(pObject.get())) return back()->Append(pObject.get());
    push_back(std::move(pObject));
    return true;
  }
};
