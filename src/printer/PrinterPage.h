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
    if (!empty() && back()->IsAppendable(pObject.get())) {
      m_nMemorySize -= back()->GetMemorySize();
      const bool bAppended = back()->Append(pObject.get());
      m_nMemorySize += back()->GetMemorySize();
      return bAppended;
    }
    m_nMemorySize += kNodeSize + pObject->GetMemorySize();
    push_back(std::move(pObject));
    return true;
  }

  // In bytes: the page, its list and its objects.
  size_t GetMemorySize() const { return m_nMemorySize; }

 private:
  static constexpr size_t kNodeSize = 3 * sizeof(void*);  // two links and the object's pointer

  size_t m_nMemorySize = sizeof(CPrinterPage);
};
