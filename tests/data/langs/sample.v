// a counter
module counter(input clk, output reg [3:0] q);
  always @(posedge clk)
    q <= q + 1;
  initial $display("start");
endmodule
