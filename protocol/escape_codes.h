#pragma once
// Escape codes as the link sends them and the component receives them (the transport adds its
// family base, the component takes 1000 off again). Where the component passes a code through
// as one control transfer, the code is also the transfer's request number, so the virtual
// scanner answers the same numbers.

#include <cstdint>

namespace orvik::protocol::escape {

inline constexpr int32_t kConnect = 1;
inline constexpr int32_t kDisconnect = 2;
inline constexpr int32_t kSetScanWindow = 100;
inline constexpr int32_t kStopScan = 101;
inline constexpr int32_t kSetScanLevel = 103;
inline constexpr int32_t kStartScan = 104;
inline constexpr int32_t kAnnounceToScanner = 111;    // a block the host sends follows
inline constexpr int32_t kAnnounceFromScanner = 112;  // a block the host reads follows
inline constexpr int32_t kGetDataState = 113;
inline constexpr int32_t kGetDeviceIdentity = 120;  // protocol 2's device information
inline constexpr int32_t kReadyReply = 125;         // the reply word(s) a request left behind
inline constexpr int32_t kGetScanState = 126;
inline constexpr int32_t kSetProcessingValues = 132;
inline constexpr int32_t kControlRequest = 135;  // scanner routines and calibration areas
inline constexpr int32_t kSetScanOption = 136;
inline constexpr int32_t kQueryValuePair = 137;
inline constexpr int32_t kProcessingBlock = 145;  // the processing values of the mode-9 path
inline constexpr int32_t kReadData = 150;
inline constexpr int32_t kWriteData = 151;
inline constexpr int32_t kColourToneTable = 190;
inline constexpr int32_t kGreyToneTable = 191;
inline constexpr int32_t kSetCentring = 192;

// Codes the component accepts without a composed step of its own. Their meaning belongs to the
// scanner; the names say how the component carries each (the size it insists on, where it does).
inline constexpr int32_t kNotImplemented = 99;     // known, answered "not implemented"
inline constexpr int32_t kPassWord = 106;          // control write of exactly 4 bytes
inline constexpr int32_t kPassRecord = 121;        // control write of exactly 124 bytes
inline constexpr int32_t kPassRead24 = 142;        // control read of 24 bytes
inline constexpr int32_t kPassWrite24 = 143;       // control write of 24 bytes
inline constexpr int32_t kPassExact24 = 144;       // control write of exactly 24 bytes
inline constexpr int32_t kRefused = 193;           // known, always refused
inline constexpr int32_t kReadReadyReply = 194;    // control read of kReadyReply, 12 bytes
inline constexpr int32_t kPassPair = 195;          // control write of exactly 8 bytes
inline constexpr int32_t kPassAnyLength = 197;     // control write of the whole input
inline constexpr int32_t kPassRead64 = 198;        // control read of exactly 64 bytes
inline constexpr int32_t kPassSecondRecord = 199;  // control write of exactly 124 bytes

// The USB transport adds this to every code but the first connect probe; the component takes
// it off every code above kDisconnect.
inline constexpr int32_t kComponentBase = 1000;

// Codes of protocol version 1 where it differs.
inline constexpr int32_t kV1WaitUntilReady = 125;
inline constexpr int32_t kV1GetDeviceInfo = 130;
inline constexpr int32_t kV1SetToneCurve = 131;
inline constexpr int32_t kV1GetStatus = 133;
inline constexpr int32_t kV1SetCentring = 144;

}  // namespace orvik::protocol::escape
