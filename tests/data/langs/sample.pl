#!/usr/bin/perl
use strict;
my @names = qw(alpha beta);
my %ages = (alpha => 3, beta => 5);
foreach my $name (@names) {
    print "$name is $ages{$name}\n" if $name =~ /^a/;
}
