/*
 * Sets up a serial port through kernel ioctls. Each function reads the current settings, changes
 * only its own part and writes them back, so the calls do not undo one another; false means an
 * ioctl failed.
 */
#include "engine/tty_serial_settings.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <linux/serial.h>

// Declared by hand because the termios in <asm/termbits.h> clashes with the one in <termios.h>.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace zvarne::engine::tty {

bool SetBaudRate(int fd, int baud) {
    struct termios2 settings {};
    if (ioctl(fd, TCGETS2, &settings) != 0) return false;
    settings.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
    // BOTHER makes the kernel take the speeds below as plain numbers, so rates without a B
    // constant work too.
    settings.c_cflag |= BOTHER;
    settings.c_ispeed = static_cast<speed_t>(baud);
    settings.c_ospeed = static_cast<speed_t>(baud);
    return ioctl(fd, TCSETS2, &settings) == 0;
}

bool ConfigureRaw8N1(int fd) {
    struct termios2 settings {};
    if (ioctl(fd, TCGETS2, &settings) != 0) return false;
    // Otherwise sample bytes could be altered or swallowed: ICRNL turns 13 into 10, and IXON
    // consumes 17 and 19.
    settings.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // HUPCL off: closing the port must not drop DTR and RTS, which would light a lamp.
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
    settings.c_cflag |= CS8 | CREAD | CLOCAL;
    // With both at zero, a read returns at once with whatever has arrived, possibly nothing.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    return ioctl(fd, TCSETS2, &settings) == 0;
}

bool KeepLinesOnClose(int fd) {
    struct termios2 settings {};
    if (ioctl(fd, TCGETS2, &settings) != 0) return false;
    if ((settings.c_cflag & HUPCL) == 0) return true;
    settings.c_cflag &= ~static_cast<tcflag_t>(HUPCL);
    return ioctl(fd, TCSETS2, &settings) == 0;
}

bool RequestLowLatency(int fd) {
    struct serial_struct serial {};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0) return false;
    serial.flags = static_cast<int>(static_cast<unsigned>(serial.flags) | ASYNC_LOW_LATENCY);
    return ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

}  // namespace zvarne::engine::tty
