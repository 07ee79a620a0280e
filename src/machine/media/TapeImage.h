// A cassette tape: tags that say what is heard when, at 4800 ticks a second, and the bytes of its
// data tags. Playback sees those bytes as blocks with gaps between them. A t88 file keeps the
// times; a cmt file is the bare bytes.

#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <vector>

class CTapeImage {
 public:
  enum EResult { kOk = 0, kOpenFailed = 1, kTransferFailed = 2, kMalformed = 3 };

  enum ETagID : uint16_t {
    kTagEnd = 0x0000,
    kTagVersion = 0x0001,
    kTagBlank = 0x0100,
    kTagData = 0x0101,
    kTagSpace = 0x0102,
    kTagMark = 0x0103,
  };

  struct CTapeImageTag {
    bool IsTimed() const { return m_wTagID >= kTagBlank && m_wTagID <= kTagMark; }
    bool HoldsData() const { return m_wTagID == kTagData && m_wDataSize > 0; }
    int64_t GetEndTick() const { return int64_t{m_dwStartTick} + m_dwLengthTick; }

    uint16_t m_wTagID = kTagEnd;
    uint32_t m_dwStartTick = 0;
    uint32_t m_dwLengthTick = 0;
    uint16_t m_wDataSize = 0;
    // The USART's mode byte and kType1200Baud; in a version tag, the version.
    uint16_t m_wDataType = 0;
    uint32_t m_dwDataOfs = 0;
  };

  static constexpr int kTicksPerSecond = 4800;
  // Tapes live in memory, so neither a file nor a runaway program may make one of any size.
  static constexpr size_t kMaxFileSize = 64 << 20;
  static constexpr char m_szFileID[] = "PC-8801 Tape Image(T88)";

  // These return an EResult. A failed load leaves the tape empty; a failed save leaves the file as
  // it was.
  int Load(const std::string& fstrPath);
  int LoadCMT(const std::string& fstrPath);
  int Save(const std::string& fstrPath);
  int SaveCMT(const std::string& fstrPath) const;

  void Erase();
  // Finds the blocks afresh and rewinds. A recording in progress is not disturbed.
  void MakeBlockInfo();
  // Blocks with no gap between them count as one.
  int GetRealDataBlockCount() const;
  int GetTotalTick() const;
  int GetCounterTick() const;
  void CounterREW();
  void CounterFWD();

  bool IsAtEnd() const { return m_nBlockIndex >= std::ssize(m_vectBlockOfs); }
  bool IsDataReady() const { return !IsAtEnd() && m_nWaitTick <= 0; }
  // Only while data is ready.
  uint8_t TakeByte();

  // A full tape takes nothing more until it is erased. It holds what fits in a file of
  // kMaxFileSize, some 170 hours of data.
  bool IsFull() const;
  void RecordByte(uint8_t btData);
  void RecordCarrier(int nTicks);
  void SetCarrier(bool bSpace);
  void SetUsartMode(uint8_t btMode);
  void Set1200Baud(bool b1200Baud);

  std::list<CTapeImageTag> m_listTag;
  std::vector<uint8_t> m_vectData;
  std::string m_strFileName;  // in the file system's encoding; empty unless loaded from a file
  // What is left of the gap before the block that plays next.
  int m_nWaitTick = 0;

 private:
  static constexpr int kTicksPerByte600 = 88;
  static constexpr int kTicksPerByte1200 = 44;
  static constexpr int kMaxWaitTick = 2 * kTicksPerSecond;
  static constexpr uint16_t kTypeDefault = 0x00CC;  // 8 bits, no parity, 2 stop bits
  static constexpr uint16_t kType1200Baud = 0x0100;
  static constexpr size_t kUsualTagDataSize = 0x8000;
  static constexpr size_t kTagHeaderSize = 4;
  static constexpr size_t kDataFieldsSize = 12;
  // A t88 data tag gives the length of its fields and its bytes together in 16 bits.
  static constexpr size_t kMaxTagDataSize = 0xFFFF - kDataFieldsSize;

  // TapeImage.cpp
  static int ClampTick(int64_t nTick);
  static EResult ReadFile(const std::string& fstrPath, std::vector<uint8_t>& vectFile);
  static EResult WriteFile(const std::string& fstrPath, std::span<const uint8_t> abtFile);
  EResult FinishLoading(const std::string& fstrPath, EResult result);
  void MoveToBlock(int nBlock);
  void CloseCarrierRun();
  CTapeImageTag& AppendTimedTag(ETagID id, int64_t nTicks);

  // TapeImageT88.cpp
  static size_t GetFieldsSize(const CTapeImageTag& tag);
  EResult ReadTags(std::span<const uint8_t> abtRest);
  EResult ReadTag(uint16_t wTagID, size_t nBodySize, std::span<const uint8_t> abtRest);
  void WriteTag(const CTapeImageTag& tag, std::vector<uint8_t>& vectFile) const;

  // TapeImageCmt.cpp
  void LayOutRecordings();
  void AppendSegment(size_t nBegin, size_t nEnd, bool bHeader);

  // One entry for each data tag that holds bytes; an empty one is part of the gap around it.
  std::vector<int> m_vectBlockOfs;
  std::vector<int> m_vectBlockSize;
  std::vector<int> m_vectBlockGap;
  int m_nBlockIndex = 0;
  int m_nBlockPos = 0;

  int m_nTickPerByte = kTicksPerByte600;
  int m_nTotalTick = 0;
  uint16_t m_wDataType = kTypeDefault;
  // The carrier that has been recorded since the last tag.
  int m_nCarrierTick = 0;
  bool m_bCarrierSpace = false;
};
