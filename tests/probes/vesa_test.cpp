// The VESA probes against BIOSes with and without VBE, OEM strings of every length, and
// mode lists in ROM, in raw memory and inside the controller block itself.
#include "probes/vesa.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/sim/sim_pc.h"
#include "probes/probe_state.h"
#include "probes/register_block.h"
#include "probes/software_interrupt.h"

namespace {

// Drives GetVesaInfo and ReadFarWord against a simulated video BIOS. A test installs a BIOS or a
// bare int 10h routine, calls Ask, and compares the answer with what that BIOS was told to give.
// The answer starts with marker values, so an output that the probe leaves alone can be told from
// one it wrote. The BIOS writes into the shared VesaInfoBuffer, and a mode list may lie inside
// that buffer, so list words are read after Ask.
struct VesaAnswer {
  int16_t status = 99;
  OemTextBuffer oem_text{};
  int16_t version_major = 77, version_minor = 77;
  uint16_t list_segment = 0x7777, list_offset = 0x7777;
};

// Takes the whole buffer, padding and any zero bytes included, so comparisons cover all 80
// positions.
std::string Text(const OemTextBuffer& oem_text) { return std::string(oem_text.data(), oem_text.size()); }
std::string Spaces(size_t count) { return std::string(count, ' '); }

class VesaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    ResetProbeState();
  }

  static VesaAnswer Ask() {
    VesaAnswer answer;
    // The buffer goes in blank, so a failed query must leave 80 spaces and a short string must be
    // followed by spaces.
    answer.oem_text.fill(' ');
    answer.status = GetVesaInfo(answer.oem_text, answer.version_major, answer.version_minor,
                                answer.list_segment, answer.list_offset);
    return answer;
  }

  // The 77 and 7777h expected here are the starting values in VesaAnswer and must change together
  // with them.
  static void ExpectNothingWritten(const VesaAnswer& answer) {
    EXPECT_EQ(answer.status, -1);
    EXPECT_EQ(Text(answer.oem_text), Spaces(80));
    EXPECT_EQ(answer.version_major, 77);
    EXPECT_EQ(answer.version_minor, 77);
    EXPECT_EQ(answer.list_segment, 0x7777);
    EXPECT_EQ(answer.list_offset, 0x7777);
  }
};

TEST_F(VesaTest, WithoutVbeNothingIsWritten) {
  ExpectNothingWritten(Ask());
  ASSERT_EQ(sim::InterruptCount(0x10), 1);
  EXPECT_EQ(sim::InterruptLog()[0].in.ax, 0x4F00);
}

TEST_F(VesaTest, OnlyAnAnswerOfExactly004FhCounts) {
  // In a VBE answer AL = 4Fh means the function is supported and AH = 0 means it succeeded. 014Fh
  // and 034Fh fail on AH, 004Eh fails on AL, and 4F00h is the request itself coming back
  // untouched.
  for (const uint16_t ax : {uint16_t{0x014F}, uint16_t{0x004E}, uint16_t{0x034F}, uint16_t{0x4F00}}) {
    SCOPED_TRACE(::testing::Message() << std::hex << ax);
    sim::ResetPc();
    // The BIOS is given an OEM string although its status reports failure, so the status alone
    // must keep the probe from copying anything.
    sim::InstallVesaBios({.info_ax = ax, .oem_string = "Written but not successful"});
    ExpectNothingWritten(Ask());
  }
}

TEST_F(VesaTest, PointsTheBiosAtItsBlockWithTheSignatureLeftAlone) {
  const real_mode::FarAddress block = real_mode::AddressOf(VesaInfoBuffer.data(), VesaInfoBuffer.size());
  // Starting from EEh ensures that the zeros expected below were really read by the routine.
  std::array<uint8_t, 4> signature_seen{0xEE, 0xEE, 0xEE, 0xEE};
  // The signature is read while the interrupt is being served, because what counts is the memory
  // the BIOS would see at that moment. The routine leaves AX at 4F00h, so the probe treats the
  // call as failed, and this test does not look at the status.
  sim::InstallRoutine(0x10, [&](sim::Registers& r) {
    for (uint16_t i = 0; i < 4; ++i)
      signature_seen[i] = sim::PeekByte({r.es, static_cast<uint16_t>(r.di + i)});
  });
  Ask();
  ASSERT_EQ(sim::InterruptCount(0x10), 1);
  EXPECT_EQ(sim::InterruptLog()[0].in.es, block.segment);
  EXPECT_EQ(sim::InterruptLog()[0].in.di, block.offset);
  // Zeros mean that the block does not carry "VBE2", the signature with which a caller asks for
  // VBE 2.0 information.
  EXPECT_EQ(signature_seen, (std::array<uint8_t, 4>{0, 0, 0, 0}));
}

TEST_F(VesaTest, CopiesTheOemStringUpToItsZeroByteAndAtMost80Bytes) {
  const std::string eighty(80, 'E');
  struct Case {
    const char* name;
    std::string oem_string;
    sim::OemEnd end;
    std::string expected;
  };
  // Each expected text is the full 80 bytes: the 23 characters of the ordinary string are followed
  // by 57 spaces. Without a zero byte the copy runs on to the limit, so 79 letters are followed by
  // one byte of whatever comes next in memory, here an X.
  const std::vector<Case> cases = {
      {"ordinary", "S3 Incorporated. Trio64", sim::OemEnd::ZeroByte,
       "S3 Incorporated. Trio64" + Spaces(80 - 23)},
      {"empty", "", sim::OemEnd::ZeroByte, Spaces(80)},
      {"exactly 80", eighty, sim::OemEnd::ZeroByte, eighty},
      {"80 without terminator", eighty, sim::OemEnd::NoZeroByte, eighty},
      {"longer, cut at 80", eighty + "0123456789", sim::OemEnd::ZeroByte, eighty},
      {"79 without terminator", std::string(79, 'E'), sim::OemEnd::NoZeroByte, std::string(79, 'E') + "X"},
      {"bytes above 127", "\xC9\xCD\xBB", sim::OemEnd::ZeroByte, "\xC9\xCD\xBB" + Spaces(77)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::ResetPc();
    sim::InstallVesaBios({.oem_string = c.oem_string, .oem_end = c.end, .oem_address = {0xC000, 0x7F00}});
    const VesaAnswer answer = Ask();
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(Text(answer.oem_text), c.expected);
  }
}

TEST_F(VesaTest, AnOemStringAtTheEndOfItsSegmentContinuesAtOffsetZero) {
  // A and B lie at offsets FFFEh and FFFFh, C and D at 0000h and 0001h of the same segment. The
  // offset wraps at 16 bits and does not carry into the segment.
  sim::InstallVesaBios({.oem_string = "ABCD", .oem_address = {0xC000, 0xFFFE}});
  EXPECT_EQ(Text(Ask().oem_text), "ABCD" + Spaces(76));
}

TEST_F(VesaTest, PassesTheVersionBytesOnUndecoded) {
  struct Case {
    uint16_t version;
    int16_t major, minor;
  };
  // The high byte is the major number and the low byte the minor, each taken as plain binary:
  // 1234h gives 18 and 52. FF99h gives 255 and 153, so the bytes are neither sign-extended nor
  // read as decimal digits.
  for (const Case& c : {Case{0x0102, 1, 2}, Case{0x0300, 3, 0}, Case{0x1234, 0x12, 0x34}, Case{0xFF99, 255, 153}}) {
    SCOPED_TRACE(c.version);
    sim::ResetPc();
    sim::InstallVesaBios({.version = c.version});
    const VesaAnswer answer = Ask();
    EXPECT_EQ(answer.version_major, c.major);
    EXPECT_EQ(answer.version_minor, c.minor);
  }
}

TEST_F(VesaTest, AModeListInMemoryReadsWordByWord) {
  const std::array<uint8_t, 6> list_bytes{0x0E, 0x01, 0x11, 0x01, 0xFF, 0xFF};
  // The words are stored low byte first, so 0Eh, 01h reads as 010Eh. The empty mode_list below
  // leaves these bytes standing as the list.
  sim::PokeBytes({0x3000, 0x0042}, list_bytes);
  sim::InstallVesaBios({.mode_list = {}, .mode_list_address = {0x3000, 0x0042}});

  const VesaAnswer answer = Ask();
  EXPECT_EQ(answer.list_segment, 0x3000);
  EXPECT_EQ(answer.list_offset, 0x0042);
  EXPECT_EQ(ReadFarWord(0x3000, 0x0042), 0x010E);
  EXPECT_EQ(ReadFarWord(0x3000, 0x0044), 0x0111);
  EXPECT_EQ(ReadFarWord(0x3000, 0x0046), 0xFFFF);
}

TEST_F(VesaTest, AModeListInsideTheInfoBlockReadsFromTheBlock) {
  // The list starts 34 bytes into the block, so its far address must come out as the block's own
  // address plus 34.
  sim::InstallVesaBios({.mode_list = {0x0110, 0x0111, 0x0114, 0xFFFF},
                        .mode_list_place = sim::ModeListPlace::InInfoBlock,
                        .mode_list_block_offset = 34});
  const real_mode::FarAddress block = real_mode::AddressOf(VesaInfoBuffer.data(), VesaInfoBuffer.size());

  const VesaAnswer answer = Ask();
  ASSERT_EQ(answer.status, 0);
  EXPECT_EQ(answer.list_segment, block.segment);
  EXPECT_EQ(answer.list_offset, block.offset + 34);
  EXPECT_EQ(VesaInfoBuffer[34], 0x10);  // the BIOS wrote into the core's own buffer
  EXPECT_EQ(ReadFarWord(answer.list_segment, answer.list_offset), 0x0110);
  // Entries are two bytes each: +4 is the third mode and +6 the end marker.
  EXPECT_EQ(ReadFarWord(answer.list_segment, static_cast<uint16_t>(answer.list_offset + 4)), 0x0114);
  EXPECT_EQ(ReadFarWord(answer.list_segment, static_cast<uint16_t>(answer.list_offset + 6)), 0xFFFF);
}

TEST_F(VesaTest, ReadFarWordTakesTheHighByteFromTheNextOffsetOfTheSameSegment) {
  // The byte that follows FFFFh is offset 0 of segment 2000h. Carrying on in linear memory would
  // read 3000:0000 instead and miss the 12h.
  sim::PokeBytes({0x2000, 0xFFFF}, std::array<uint8_t, 1>{0x34});
  sim::PokeBytes({0x2000, 0x0000}, std::array<uint8_t, 1>{0x12});
  EXPECT_EQ(ReadFarWord(0x2000, 0xFFFF), 0x1234);
}

// The mode-information query as the diagnosis issues it: the record of a known mode, and
// nothing written for a mode the BIOS refuses.
TEST_F(VesaTest, TheModeInformationQueryFillsTheCallersRecord) {
  // 0999h is in the list but has no entry in modes, which makes the BIOS refuse it.
  sim::InstallVesaBios({.mode_list = {0x0111, 0x0999, 0xFFFF}, .modes = {{0x0111, 16, 640, 480}}});
  std::array<uint8_t, 256> mode_info{};
  const real_mode::FarAddress record = real_mode::AddressOf(mode_info.data(), mode_info.size());
  // The register fields are signed, so modes, offsets and segments are cast in and AX is cast
  // back, which keeps the 16 bits as they are. Every call passes the same record, so a refused
  // query can be checked against the contents left by the one before.
  auto query = [&](uint16_t mode) {
    RegisterBlock input{};
    input.AX = 0x4F01;
    input.CX = static_cast<int16_t>(mode);
    input.DI = static_cast<int16_t>(record.offset);
    input.ES = static_cast<int16_t>(record.segment);
    RegisterBlock output{};
    int16_t interrupt_number = 0x10;
    CallSoftwareInterrupt(interrupt_number, input, output);
    return static_cast<uint16_t>(output.AX);
  };

  EXPECT_EQ(query(0x0111), 0x004F);
  // Byte 25 holds the bits per pixel, bytes 18 and 19 the width, and 20 and 21 the height, low
  // byte first: 640 is 0280h, stored as 80h, 02h.
  EXPECT_EQ(mode_info[25], 16);
  EXPECT_EQ(mode_info[18] | mode_info[19] << 8, 640);
  EXPECT_EQ(mode_info[20] | mode_info[21] << 8, 480);

  EXPECT_EQ(query(0x0999), 0x014F);
  EXPECT_EQ(mode_info[25], 16) << "a refused mode leaves the record as it was";
}

}  // namespace
