#pragma once
// Serial settings of a tty through termios2, which takes any baud rate
// (the trainer's 23040 is not a standard one). Kept apart because the kernel's
// termios2 header cannot be combined with the C library's <termios.h>.

namespace zvarne::engine::tty {

// Raw 8N1, no flow control, lines kept as they are on close; the rate is kept.
bool ConfigureRaw8N1(int fd);
bool SetBaudRate(int fd, int baud);
// Keeps DTR and RTS as they are when the port is closed.
bool KeepLinesOnClose(int fd);
// Asks the driver to hand received bytes over at once; false where unsupported.
bool RequestLowLatency(int fd);

}  // namespace zvarne::engine::tty
