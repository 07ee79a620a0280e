// A PC-PR201 that has just been switched on, and ways to print on it and to read its pages.

#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "printer/ParallelPR201.h"

// In the tests' strings ESC is \33, FS \34, GS \35, RS \36 and US \37. A sequence that goes on with
// a digit uses the three-digit form, as in \0332.
class PrinterFixture : public testing::Test {
 protected:
  // Where a job leaves its objects, as Describe puts it.
  struct SLayoutCase {
    std::string strJob;
    std::string strLayout;
  };

  PrinterFixture() { SwitchOn(); }

  static std::string Repeat(std::string_view strText, int nCount) {
    std::string strResult;
    while (nCount-- > 0) {
      strResult += strText;
    }
    return strResult;
  }

  void SwitchOn(int nPaper = kPaperContinuous15) {
    m_printer.Initialize();
    m_printer.Reset();
    m_printer.SelectPaper(nPaper);
  }

  void Send(std::string_view strBytes) {
    for (const char chByte : strBytes) {
      m_printer.SetData(chByte);
      m_printer.SetStrobe(false);
      m_printer.SetStrobe(true);
    }
  }

  void Print(std::string_view strBytes) {
    for (const char& chByte : strBytes) {
      if (m_printer.IsBusy()) m_printer.Flush();
      Send({&chByte, 1});
    }
    m_printer.Flush();
  }

  template <class Object>
  const Object& Last() const {
    return dynamic_cast<const Object&>(*m_printer.m_vectPages.back().back());
  }

  // "AB@16,26 p1 #3x24@0,0": each object's content and position, and the number of each page after
  // the first. _ is a blank, ? any character outside ASCII, and #3x24 an image of that size.
  std::string Describe() const {
    std::string strResult;
    for (int nPage = 0; nPage < m_printer.GetPageCount(); ++nPage) {
      const CPrinterPage& page = m_printer.m_vectPages[nPage];
      if (nPage > 0 && !page.empty()) strResult += " p" + std::to_string(nPage);
      for (const auto& pObject : page) {
        strResult += ' ' + DescribeContent(*pObject) + '@' + std::to_string(pObject->m_nX) + ',' +
                     std::to_string(pObject->m_nY);
      }
    }
    return strResult.erase(0, 1);
  }

  void ExpectLayouts(std::initializer_list<SLayoutCase> listCases,
                     int nPaper = kPaperContinuous15) {
    for (const auto& [strJob, strLayout] : listCases) {
      SwitchOn(nPaper);
      Print(strJob);
      EXPECT_EQ(Describe(), strLayout) << testing::PrintToString(strJob.substr(0, 80));
    }
  }

  // The printed rows of each column.
  using Dots = std::vector<std::vector<int>>;
  static Dots GetDots(const FPrinterBitmap& bitmap) {
    Dots vectColumns(bitmap.GetDotCX());
    for (int nX = 0; nX < bitmap.GetDotCX(); ++nX) {
      for (int nY = 0; nY < bitmap.GetDotCY(); ++nY) {
        if (bitmap.GetPixel(nX, nY) == 0) vectColumns[nX].push_back(nY);
      }
    }
    return vectColumns;
  }

  CParallelPR201 m_printer;

 private:
  static std::string DescribeContent(const CPrinterObject& object) {
    if (object.m_eKind == CPrinterObject::EKind::kImage) {
      return '#' + std::to_string(object.m_nCX) + 'x' + std::to_string(object.m_nCY);
    }
    std::string strText;
    for (const auto& character : dynamic_cast<const CPrinterTextObject&>(object).m_vectCharacters) {
      strText += character.wCode == 0 ? '_' : character.wCode <= '~' ? character.wCode : '?';
    }
    return strText;
  }
};
