<'
// a packet
struct packet {
    addr : uint (bits : 2);
    keep addr < 3;
};
'>
